#pragma once
// The variable entries of one worker, chosen in the header, for every pay
// item of the active company and period ("Eventos Variáveis por
// Funcionário"): the entry base with a worker selector, the worker's
// admission (green) and dismissal (red) beside it, and three read-only lists
// as its pages: the selected worker's entries, the selected item's entries
// and every entry of the period.
//
// Saving checks, after the base's, in this order: an entry without
// reference and value asks whether to go on ("Não": "Inclusão cancelada!");
// the item's status in the company; the judicial-pension beneficiary; the
// complementary option of a complementary period (types 7 and 9): "Zerar ou
// não calcular diferença" takes no amount, "Incluir ou Alterar" no amount
// below the item calculated in the competence's other periods (a company
// that apportions is only asked); the eSocial rubric at the period's
// competence; the IRRF incidence of the item at the active competence; the
// other company's default cost centre; the private-pension rules.
//
// Three buttons open the suite's variable-entry import, the spreadsheet
// import and the payroll calculation with the screen's row; a process not
// installed here says so. Opened by the collective raise's conference
// (AbrirNaConferenciaDissidio) the screen shows that worker in that period:
// new rows take the period, and the later-paid question is never asked.
#include <string>

#include "nRuvDMCadEventoBase_U.h"

namespace corvane {

inline constexpr const char* kClasseEventoVarPaiFunc = "TnRuvDMEventoVarPaiFunc";

inline constexpr const char* kPerguntaValorOuReferenciaVazios =
    "Valor ou Referência vazios ou iguais a 0. Deseja continuar?";
inline constexpr const char* kStatusDataAdmissao = "DataAdmissao";
inline constexpr const char* kTextoDataAdmissao = "Data Admissão: ";

// The three process buttons (name, caption, hint, class opened).
inline constexpr const char* kAcaoProcessoVariaveis = "nActAbrirProcessoVariaveis";
inline constexpr const char* kAcaoProcessoImportPlanilha = "nActAbrirProcessoImportPlanilha";
inline constexpr const char* kAcaoProcessoCalcularFolha = "nActAbrirProcessoCalcularFolha";

class TnRuvDMEventoVarPaiFunc : public TnRuvDMCadEventoBase {
 public:
  TnRuvDMEventoVarPaiFunc() : TnRuvDMCadEventoBase(false, true) {}
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;

  // The raise's conference: this worker in this period, for the screen's life.
  void AbrirNaConferenciaDissidio(int codigoEmpresa, int codigoPerCalculo, int codigoFuncContr);
  bool ModoConferenciaDissidio() const { return OrigemDM() == kOrigemConferenciaDissidio; }

 protected:
  void ConfigurarSeletorFuncionario() override;
  void SeletorAplicado() override { MostrarAdmissao(); }

 private:
  void ConfigurarCamposWeb();
  void MostrarAdmissao();
  void PerguntarValorOuReferenciaVazios();
  void ChecarOpcaoComplementar();
  void CompararComFolhaOriginal();
  void ChecarIncidenciaIRRF();
};

// The worker's entries with the name, for other screens.
class TnRuvDCEventoVarPaiFunc : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;CodigoPerCalculo"; }
};

// The read-only lists under the per-worker screen; an hours item's
// reference reads as time.
class TnRuvDMEventoVarPaiFuncDet : public fw::TnDMClientDataSet, public payroll::TnTextosReferenciaHoras {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;CodigoPerCalculo"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;SEQ;CODIGOFUNCCONTR"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
};
class TnRuvDMEventoVarPaiFuncDetFunc : public TnRuvDMEventoVarPaiFuncDet {};
class TnRuvDMEventoVarPaiFuncDetEvento : public TnRuvDMEventoVarPaiFuncDet {};
class TnRuvDMEventoVarPaiFuncDetTodos : public TnRuvDMEventoVarPaiFuncDet {};

}  // namespace corvane

namespace nRuvDMEventoVarPaiFunc_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoVarPaiFunc_U
