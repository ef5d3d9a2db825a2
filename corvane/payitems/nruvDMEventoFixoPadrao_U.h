#pragma once
// The standard fixed entries (EVENTOFIXOPADRAO): a pay item with its
// reference and value, defined once for the whole database (no company),
// valid from COMPETINICIAL to COMPETFINAL. Nothing here applies them to
// workers; the module keeps and checks the rows.
//
// Typing: the pay item decides which of the reference and the value is open
// (TnRuvOEventosFixoVariavel, as a screen that is not a worker's fixed
// entries: procedure 75 takes the value); on the desktop the module switches
// the fields, in the cloud the field expressions do. Items from 5000 up are
// the system's: cleared and refused outside an import. A saved row's pay item
// and competences are its key and stay as they are. The reference of an item
// that counts hours, kept in minutes, reads and is typed as time
// (payroll::TnTextosReferenciaHoras).
//
// Saving checks, in this order (the first failure ends the save):
//   a new row whose range shares a competence with another row of the item;
//   (cloud, new row) the field the item does not take stored as 0;
//   the item's eSocial rubric at the last competence; private-pension items,
//   entered per worker only; payroll-loan items, entered by their own screen.
#include <string>

#include "nRegrasGradeLancamento_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane {

inline constexpr const char* kCaptionEventoFixoPadrao = "Eventos Fixos Padrão";
inline constexpr const char* kMsgEventoFixoPadraoJaCadastrado =
    "Já existe o evento cadastrado, entre as competências iniciais e finais.";

class TnruvDMEventoFixoPadrao : public fw::TnDMClientDataSet, public payroll::TnTextosReferenciaHoras {
 public:
  void DepoisConfigurar() override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override {
    return Horas().DefinirTexto(campo, texto);
  }
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // Whether a stored row of the pay item shares at least one competence
  // with the range (the bounds included).
  static bool ExisteSobreposicao(int codigoEvento, fw::TnData competInicial, fw::TnData competFinal);

 private:
  int Inteiro(std::string_view campo) const { return regras_.Inteiro(campo); }
  void ConfigurarEntradaDoEvento(bool decidir);
  void ChecarSobreposicao();
  void ChecarRubricaESocial();
  void ChecarPrevidencia();
  void ChecarEmprestimo();

  TnRegrasGradeLancamento regras_{*this};
};

// Read only, ordered by pay item.
class TnruvDCEventoFixoPadrao : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nruvDMEventoFixoPadrao_U {
void Inicializar();
void Finalizar();
}  // namespace nruvDMEventoFixoPadrao_U
