#pragma once
// The company's fixed pay items as they stood in one calculation period
// (HISTEVENTOEMPRESA): one grid of the rows of the selected company and
// period, for the person to look at and correct. What writes them when a
// period is calculated or closed is not this module's.
//
// Typing: the pay item decides which of the reference and the value is open
// (without the fixed entries' procedure-75 case: a company row has no
// contract to take hours); items from 5000 up are the system's and are
// cleared and refused outside an import; a new normal-hours item takes the
// company's apportionment. The class type is never shown. The reference of
// an item that counts hours, kept in minutes, reads and is typed as time
// (payroll::TnTextosReferenciaHoras).
//
// Saving checks, in this order (the first failure ends the save), imports
// included: an empty reference or value stored as 0; the dictionary's
// checks; a new row on the screen: the user's action on the company and
// period; a zero value of an apportioned procedure; the analytic cost
// centre; both or neither of cost centre and other company; the other
// company's type; the overtime limit of the company (contract 0), on every
// face; the item's status in the company; the item once per period
// ("Período de Calculo, já vinculada em outra seleção."); the item's eSocial
// rubric at the period's competence.
#include <string>

#include "nRegrasGradeLancamento_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane {

inline constexpr const char* kCaptionHistEventoEmpresa = "Evento Empresa";
inline constexpr const char* kCaptionConsultaHistEventoEmpresa = "Histórico Evento Empresa";
inline constexpr const char* kMsgEventoJaNoPeriodo = "Período de Calculo, já vinculada em outra seleção.";

class TnRuvDMHistEventoEmpresa : public fw::TnDMClientDataSet, public payroll::TnTextosReferenciaHoras {
 public:
  std::string PegarVerificaSelecao() const override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override {
    return Horas().DefinirTexto(campo, texto);
  }
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // The row's period (the selection's while the row has none).
  int Periodo() const;

 private:
  int Inteiro(std::string_view campo) const { return regras_.Inteiro(campo); }
  void MostrarColunasDoRateio(const fw::TnField* campo);
  void ChecarEventoNoPeriodo();
  void ChecarRubricaESocial();

  TnRegrasGradeLancamento regras_{*this};
};

// Read only, the rows of every company and period, which it shows.
class TnRuvDCHistEventoEmpresa : public fw::TnDMConsulta {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMHistEventoEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMHistEventoEmpresa_U
