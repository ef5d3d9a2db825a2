#pragma once
// "Outras Informações Rescisão": the termination's other data (RESCISAO):
// the other company, FPAS, the twelfths of vacations and 13th salary, the
// remunerations of the unemployment insurance, the substitute and the
// successor, and the loan guaranteed by the FGTS. The rows are the
// termination's: this screen changes them, it neither adds nor deletes one.
// A save refreshes the company's open termination screens.
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kCaptionRescisaoOut = "Outras Informações Rescisão";
inline constexpr const char* kSelecaoRescisaoOut = "CodigoEmpresa;DataResc_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kChaveRescisaoOut = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR";
// The successor's federal inscription by its kind (TPINSCSUC 1 CPF, 2 CNPJ).
inline constexpr int kTipoInscricaoSucessorCPF = 1;
inline constexpr int kTipoInscricaoSucessorCNPJ = 2;
inline constexpr const char* kMascaraInscricaoSucessorCPF = "999.999.999-99";
inline constexpr const char* kMascaraInscricaoSucessorCNPJ = "99.999.999/9999-99";
std::string MascaraInscricaoSucessor(int tipoInscricao);

class TnRuvDMRescisaoOut : public fw::TnDMClientDataSetRescisao {
 public:
  std::string ChavePrimaria() const override { return kChaveRescisaoOut; }
  std::string PegarVerificaSelecao() const override { return kSelecaoRescisaoOut; }
  int PegarTipoObjeto() const override { return 1; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterApplyUpdates() override;

 private:
  void AjustarMascaraSucessor();
  // The company of the rows saved since the last apply (0: none).
  int empresaGravada_ = 0;
};

}  // namespace corvane

namespace nRuvDMRescisaoOut_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRescisaoOut_U
