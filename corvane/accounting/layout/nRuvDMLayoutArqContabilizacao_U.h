#pragma once
// Layouts of the payroll's accounting export file (LAYOUTARQCONTABILIZACAO,
// the rows with a code above 0): the file name, format and field kind, the
// natures, the accounts per line, three switches and six line templates
// (nCampoLayoutContabil_U.h), with a preview of one sample line per filled
// template (nPreviaLayoutContabil_U.h), rebuilt as a template is left.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoLayoutInvalido = "Código Layout deverá ser maior que 0!";

class TnruvDMLayoutArqContabilizacao : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetAfterScroll() override;

  // The current row's preview as text (captions followed by ":").
  std::string TextoExemplo() const;

 private:
  void AtualizarExemplo();
};

}  // namespace corvane

namespace nRuvDMLayoutArqContabilizacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLayoutArqContabilizacao_U
