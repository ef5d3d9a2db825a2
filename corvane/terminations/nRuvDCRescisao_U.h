#pragma once
// "Rescisão Funcionário": the terminations read only, with the worker's name
// and the collective batch each was given in (LOTERESCISAO, simulations left
// out; empty when none). It shows names, final salaries and FGTS balances:
// the termination's right is checked. Its descendant lists only the
// terminations of a collective agreement's raise.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kCaptionConsultaRescisao = "Rescisão Funcionário";
inline constexpr const char* kSelecaoConsultaRescisao = "CodigoEmpresa;DataResc_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kChaveConsultaRescisao = "CODIGOEMPRESA;CodigoFuncContr;COMPLEMENTAR";
inline constexpr const char* kIndiceNomeRescisao = "Nome";
inline constexpr const char* kIndiceDataRescisao = "Data Rescisão";

// The termination-date selection of a row of RESCISAO: a normal termination
// (type 1) by its date, a complementary one by its payment date.
std::string CondicaoDataDaRescisao(const fw::TnNomeSelecao& nome, const std::string& alias);

// The collective batch of a saved termination, as the lookup shows it; ""
// when it belongs to none.
std::string LoteColetivoDaRescisao(int codigoEmpresa, int codigoFuncContr, int complementar);

class TnRuvDCRescisao : public fw::TnDMConsultaRescisao {
 public:
  std::string ChavePrimaria() const override { return kChaveConsultaRescisao; }
  std::string PegarVerificaSelecao() const override { return kSelecaoConsultaRescisao; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

// The terminations that carry a collective agreement's raise, of every date.
class TnRuvDCRescisaoComplDissidio : public TnRuvDCRescisao {
 public:
  std::string TextoSQL() const override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
};

}  // namespace corvane

namespace nRuvDCRescisao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDCRescisao_U
