#pragma once
// The FGTS of a termination (the FGTS columns of RESCISAO): what the
// calculation found for the previous month, the month, the indemnification
// and the fine, what of it was already paid, the amounts and the overdue
// charges, laid out as a grid of rows by columns. The rows themselves are
// the termination's: this screen neither adds nor deletes one.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kCaptionFGTSRescisao = "FGTS Rescisão";
inline constexpr const char* kSelecaoFGTSRescisao = "CodigoEmpresa;DataResc_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kChaveFGTSRescisao = "CODIGOEMPRESA;CodigoFuncContr;COMPLEMENTAR";
// Its report, opened by name where installed.
inline constexpr const char* kRelatorioFGTSRescisao = "nruvRRGRFCFGTSGrafico";

// The grid of the amounts: each row's caption and its columns (Mês Anterior,
// Mês, Indenização, Multa; empty where the row has none).
struct TnLinhaGradeFGTS {
  const char* caption;
  std::array<const char*, 4> campos;
};
inline constexpr TnLinhaGradeFGTS kGradeFGTSRescisao[] = {
    {"Remuneração", {"REMMESANT", "REMMES", "REMINDEN", "REMMULTA"}},
    {"Rem. Recolhido", {"REMMESANTRECOL", "REMMESRECOL", "REMINDENRECOL", "REMMULTARECOL"}},
    {"Remuneração 13º", {"REMMESANT13", "REMMES13", "REMINDEN13", ""}},
    {"Rem. Recolhido 13º", {"REMMESANT13RECOL", "REMMES13RECOL", "REMINDEN13RECOL", ""}},
    {"Valor", {"VALORMESANT", "VALORMES", "VALORINDEN", "VALORMULTA"}},
    {"Valor Recolhido", {"VALORMESANTRECOL", "VALORMESRECOL", "VALORINDENRECOL", "VALORMULTARECOL"}},
    {"JAM", {"JAMMESANT", "JAMMES", "JAMINDEN", "JAMMULTA"}},
};

class TnRuvDMFGTSRescisao : public fw::TnDMClientDataSetRescisao {
 public:
  std::string ChavePrimaria() const override { return kChaveFGTSRescisao; }
  std::string PegarVerificaSelecao() const override { return kSelecaoFGTSRescisao; }
  int PegarTipoObjeto() const override { return 1; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  fw::TnParametros PegarParamRelatorios(const std::string& relatorio) override;

  void nClientDataSetBeforeInsert() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
};

}  // namespace corvane

namespace nRuvDMFGTSRescisao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFGTSRescisao_U
