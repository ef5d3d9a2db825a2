#pragma once
// The variable entries of one calculation period (EVENTOVARIAVEL): hours of
// overtime, a bonus, a deduction typed (or imported) for one worker and one
// pay item, which the calculation of the period reads. One grid of every
// entry of the selected company and period.
//
// Typing: the pay item decides which of the reference and the value is open
// (TnRuvOEventosFixoVariavel); items from 5000 up are the system's and are
// cleared and refused outside an import, on every face; a new entry of a
// normal-hours item takes the contract's apportionment; "Buscar último Valor
// Calculado" shows only in the complementary periods (types 7 and 9). The
// reference of an item that counts hours, kept in minutes, reads and is
// typed as time (TnReferenciaHoras), in the form, the grid and the command line.
//
// Saving checks, in this order (the first failure ends the save):
//   the inactive (or empty) reference and value are stored as 0; the user
//   control over the company and the active period; a new entry equal to a
//   stored one of the period (same contract and item, and the same cost
//   centre, other company and class type where the new one names them) asks
//   whether to include it; the item's procedure (an apportioned entry of
//   value 0, the private-pension plan of procedure 69); the judicial-pension
//   beneficiary; the structure (private pension only through its own
//   screen, payroll loans only with the worker's credit in the period);
//   profit sharing's legal limit; the analytic cost centre; both or neither
//   of cost centre and other company; the allocation to a works company; the
//   teacher's class type; rounding; the teacher contract of the class type;
//   the overtime limit; the item's status in the company; the insertion
//   limit; the eSocial rubric at the period's competence; the other
//   company's default cost centre; the private-pension rules.
// After a save and before a delete the person confirms entering in a period
// when a later-paid one has been calculated (asked once per screen).
#include <string>

#include "platform/payroll/rules/nReferenciaHoras_U.h"
#include "nRegrasGradeLancamento_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nRegrasEventoVariavel_U.h"  // kMsgOutraEmpresaObraSemLocacao

namespace corvane {

inline constexpr const char* kRelatorioEventoVariavel = "nruvRREventoVariavel";
inline constexpr const char* kMsgCanceladoPeloUsuario = "Cancelado pelo usuário.";

class TnRuvDMEventoVariavel : public fw::TnDMClientDataSet, public fw::ITnCoresGrade, public payroll::TnTextosReferenciaHoras {
 public:
  std::string CorDaLinha(int linha) const override { return regras_.CorDaLinha(linha); }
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
  void nClientDataSetAfterPost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override {
    return Horas().DefinirTexto(campo, texto);
  }

  // The calculation type of the row's period (else of the active one): 0
  // when there is none.
  int TipoCalculoDoPeriodo() const;

 private:
  int Inteiro(std::string_view campo) const { return regras_.Inteiro(campo); }
  bool TemLinha() const;
  int Periodo() const;
  fw::TnData CompetenciaDoPeriodo() const;
  void MostrarBuscarUltimoValor();
  void ChecarDuplicidade();
  void ChecarProcedimento();
  void ChecarOutraEmpresaObra();
  void ChecarHoraExtra();
  void ChecarRubricaESocial();
  void ChecarPrevidencia();
  // Once per screen; declined: the posted row is undone.
  void ConfirmarPeriodoSuperior(bool desfazerLinha);

  TnRegrasGradeLancamento regras_{*this};
  bool periodoSuperiorConfirmado_ = false;
};

// Read only, the worker's name, the pay item's eSocial data and the other
// company's federal number beside.
class TnRuvDCEventoVariavel : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMEventoVariavel_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoVariavel_U
