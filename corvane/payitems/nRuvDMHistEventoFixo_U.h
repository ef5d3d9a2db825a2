#pragma once
// The workers' fixed entries as they stood in one calculation period
// (HISTEVENTOFIXO): one grid of the rows of the selected company and period,
// for the person to look at and correct. What writes them when a period is
// calculated or closed is not this module's.
//
// Typing: the pay item decides which of the reference and the value is open,
// as on the fixed entries (procedure 75 by reference); items from 5000 up are
// the system's and are cleared and refused outside an import; a new
// normal-hours entry takes the contract's apportionment; the reference of an
// item that counts hours, kept in minutes, reads and is typed as time
// (payroll::TnTextosReferenciaHoras).
//
// Saving checks, in this order (the first failure ends the save):
//   the item's eSocial rubric at the period's competence; an empty
//   reference or value stored as 0; the dictionary's checks; a new row on
//   the screen: the user's action on the company and period, then an entry
//   of the same contract, item and period equal to a stored one (the same
//   cost centre, other company and class type where the new one names them)
//   asks whether to include it ("Não": "Inclusão cancelada!").
//   An import, or a module without a screen, stops there. Then: a zero value
//   of an apportioned procedure; the analytic cost centre; both or neither of
//   cost centre and other company; the other company's type; the teacher's
//   class type and its contract (closed by hand: leave, vacation, 13th,
//   termination structures only); vacation items (refused: they belong to the
//   vacation movement); rounding of fractions; the overtime limit, on every
//   face (a declined question ends the save silently); the item's status in
//   the company; the insertion limit.
#include <string>

#include "nRegrasGradeLancamento_U.h"
#include "nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane {

inline constexpr const char* kCaptionHistEventoFixo = "Evento Fixo";
inline constexpr const char* kCaptionConsultaHistEventoFixo = "Histórico Evento Fixo";
// The origin of an imported row.
inline constexpr int kOrigemDadoImportado = 3;

class TnRuvDMHistEventoFixo : public fw::TnDMClientDataSetRescisao, public payroll::TnTextosReferenciaHoras, public ITnModuloEventoFixo {
 public:
  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override {
    return Horas().DefinirTexto(campo, texto);
  }

  // The row's period (the selection's while the row has none).
  int Periodo() const;

 private:
  int Inteiro(std::string_view campo) const { return regras_.Inteiro(campo); }
  void ChecarRubricaESocial();
  void ChecarDuplicidade();
  void ChecarTipoAula();
  void ChecarEstruturaFerias();

  TnRegrasGradeLancamento regras_{*this};
};

// Read only, the rows of every company and period, which it shows.
class TnRuvDCHistEventoFixo : public fw::TnDMConsulta {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMHistEventoFixo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMHistEventoFixo_U
