#pragma once
// A company's protective equipment (CADASTROEPI): a code, the approval
// certificate (required under the simplified layout of technical note
// 06/2022) and its validity, the description (required otherwise) and an
// observation. The technical reports list the equipment by these codes: an
// equipment a report uses is changed only under that layout, after the
// person confirms. The grid's "Duplicar cadastro EPI para outra empresa"
// (F6) opens the copy process (nruvDPCadastroEpi_U.h) on the row.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseCadastroEpi = "TnRuvDMCadastroEpi";
inline constexpr const char* kMsgEpiVinculadoLaudo =
    "Este registro não pode ser alterado/excluído, pois está vinculado a um Laudo Técnico!";
inline constexpr const char* kPerguntaEpiVinculadoLaudo =
    "Este registro está vinculado a um Laudo Técnico. Deseja gravar a alteração?";
// The grid button, actAbrirUtilitarioEPI.
inline constexpr const char* kAcaoDuplicarEpi = "AbrirUtilitarioEPI";
inline constexpr const char* kCaptionDuplicarEpi = "Duplicar cadastro EPI para outra empresa";

class TnRuvDMCadastroEpi : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ValidarDado() override;

 private:
  void ChecarEpiVinculadoLaudo();
};

}  // namespace corvane

namespace nRuvDMCadastroEpi_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCadastroEpi_U
