#pragma once
// The apportionment of a termination's calculated pay items (RESCISAORATEIO)
// to cost centres, other companies (service takers, works...) and teachers'
// class types. The calculation writes the rows; the clerk may correct them.
// The engine's totals and bases (items from 5000 up) are kept but never
// shown. The lookup twin lists the same rows.
#include <optional>
#include <string>

#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kCaptionRescisaoRateio = "Rescisão Rateio";
inline constexpr const char* kSelecaoRescisaoRateio = "CodigoEmpresa;DataResc_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kFiltroItensRateio = "CodigoEvento < 5000";
inline constexpr const char* kIndiceNomeRescisaoRateio = "Nome";
// The other companies the apportionment may name: any kind but a work (1),
// which goes through the worker's locations.
inline constexpr const char* kFiltroOutraEmpresaRateio = " TIPOOUTEMP <> 1";
inline constexpr int kTipoOutraEmpresaObra = 1;
inline constexpr const char* kMsgTipoOutraEmpresaRateio =
    "Tipo Outra Empresa inválido para está rotina.\r\nUtilize a rotina Funcionário\\Históricos\\Locais-Filiais-"
    "Tomadores de Serviço  ou \r\nUtilitários\\Locação de Mão de Obra.";

// The termination-date selection of the apportionment: the row's
// termination is a normal one (type 1) on or after the date, or a
// complementary one paid on or after it; the web client's list also keeps
// to the ordinary pay items.
std::string CondicaoDataRescisaoDoRateio(const fw::TnNomeSelecao& nome, const std::string& alias, bool soItensComuns);

class TnRuvDMRescisaoRateio : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoRescisaoRateio; }
  int PegarTipoObjeto() const override { return 1; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void ValidarDado() override;

 private:
  bool WebCliente() const;
  void ChecarCentroCustoEOutraEmpresa();
  // While the row's own lookups are checked the other company is any of the
  // company's: the kind has its own refusal.
  bool validandoLookups_ = false;
};

// The same rows, read only; it shows the pay of every worker's termination:
// the apportionment's right is checked.
class TnRuvDCRescisaoRateio : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoRescisaoRateio; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMRescisaoRateio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisaoRateio_U
