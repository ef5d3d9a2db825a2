#pragma once
// The fixed pay items of a whole company (EVENTOEMPRESA): a pay item with its
// reference and value that every calculation of the company takes from
// COMPETINICIAL to COMPETFINAL, optionally charged to an other company
// (gUtilRateio) or a cost centre (gRateioGerencial). One grid of the rows of
// the selected company, numbered by SEQ within it.
//
// Typing: the pay item decides which of the reference and the value is open
// (TnRuvOEventosFixoVariavel); items from 5000 up are the system's and are
// cleared and refused outside an import; a new normal-hours item takes the
// company's default apportionment when gHoraNormalCritRat is on. The
// reference of an item that counts hours, kept in minutes, reads and is
// typed as time (payroll::TnTextosReferenciaHoras).
//
// Saving checks, in this order (the first failure ends the save):
//   an empty reference or value is stored as 0; the user may act on the
//   company and the active period; a zero value of an apportioned
//   procedure; payroll-loan items; the analytic cost centre; both or neither
//   of cost centre and other company; the other company's type; the overtime
//   limit (a declined question ends the save silently); the item's status in
//   the company; a range of competences that overlaps another row of the
//   item, then a range that ends before it starts; the item's eSocial rubric
//   at the last competence; private-pension items, entered per worker only.
// Every insert, change and delete checks the user's action; a new row's SEQ
// taken meanwhile by another user is retried with the next free one.
#include <functional>
#include <memory>
#include <string>

#include "nRegrasGradeLancamento_U.h"
#include "corvane/frame/nMensagensComuns_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane {

inline constexpr const char* kCaptionEventoEmpresa = "Eventos Fixos Por Empresa";
inline constexpr const char* kMsgPrevidenciaPorFuncionario =
    "Para lançamento de valores de Previdência Complementar ou FAPI é necessário lançar pela rotina de Eventos "
    "Fixos por Funcionário ou Eventos Variáveis por Funcionário.";
// The next SEQ of a company: the highest plus 1, 1 for the first.
inline constexpr const char* kSQLProximaSeqEventoEmpresa =
    "SELECT COALESCE(MAX(SEQ) + 1, 1) NOVO FROM EVENTOEMPRESA WHERE EVENTOEMPRESA.CODIGOEMPRESA = :pCODIGOEMPRESA";
// Runs of a new row's insert after its SEQ was taken.
inline constexpr int kTentativasSeqEventoEmpresa = 10;

class TnRuvDMEventoEmpresa : public fw::TnDMClientDataSetRescisao, public payroll::TnTextosReferenciaHoras {
 public:
  // The overtime rule asked at the save (company, contract 0, pay item,
  // active period, the hours the row adds); false ends the save.
  using TnValidacaoHoraExtra =
      std::function<bool(int codigoEmpresa, int codigoFuncContr, int codigoEvento, int codigoPerCalculo,
                         const fw::TnDecimal& horas)>;

  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override {
    return Horas().DefinirTexto(campo, texto);
  }
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  static int ProximaSequencia(fw::TnDMConexao& conexao, int codigoEmpresa);
  // The hours the row adds to the overtime of the period: its reference, less
  // the stored one when an existing row is edited (empty counting as 0).
  fw::TnDecimal HorasAcrescidas() const;
  // The rule the save asks (the engine's ValidarEventoHoraExtra unless replaced).
  void DefinirValidacaoHoraExtra(TnValidacaoHoraExtra validacao) { validacaoHoraExtra_ = std::move(validacao); }

 private:
  int Inteiro(std::string_view campo) const { return regras_.Inteiro(campo); }
  void DefinirSequencia(int seq);
  void ConfigurarEntradaDoEvento(bool decidir);
  void ProporRateio();
  void LiberarCursores();
  void ZerarVazios();
  void ChecarEmprestimo();
  void ChecarCompetencias();
  void ChecarRubricaESocial();
  void ChecarPrevidencia();

  TnRegrasGradeLancamento regras_{*this};
  fw::TnData dataIniCalc_, dataFinCalc_;
  std::unique_ptr<fw::TnClientDataSet> cursorRateio_;
  std::unique_ptr<fw::TnClientDataSet> cursorOutraEmp_;
  TnValidacaoHoraExtra validacaoHoraExtra_;
};

}  // namespace corvane

namespace nRuvDMEventoEmpresa_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoEmpresa_U
