#pragma once
// The intermittent calculation driver: turns an intermittent receipt into a
// run of the payroll engine (calculation type 40, "Cálculo Intermitente")
// and prepares and runs the worker's monthly payroll of the same competence
// with the receipts taken in ("Integração Intermitente no Cálculo Mensal",
// integration 3). It also holds the refusals and notices the receipt and
// its movement share, and the mark of the competence's receipts as sent in
// the S-1200 and S-1210 events.
//
// One driver per user context (PegarExecutarIntermitente): two users
// calculating receipts at once never share its properties. A caller fills
// the properties, runs, and reads what the run left (GerenteAviso).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnAviso;
class TnControleMemCalc;
}  // namespace fw

namespace payroll {
class TCalculoFolha;
}  // namespace payroll

namespace corvane {

inline constexpr const char* kMsgCalculoSuperiorIntermitente =
    "Existem Períodos de Cálculo com competências superiores à competência do Recibo de Intermitente.\r\n"
    "Para Excluir/Calcular este Recibo de Intermitente é necessário excluir os Cálculos com competências superiores.";
inline constexpr const char* kMsgDebitoBaixadoIntermitente =
    "Funcionário possui recibo já baixado ou com Protocolo. \r\nNão é possível recalcular.";
inline constexpr const char* kMsgReciboSuperiorIntermitente =
    "Existe Recibo de Intermitente com Data Inicial Superior a este Recibo de Intermitente, para continuidade do "
    "cálculo deve ser excluído o Recibo de Intermitente subsequentes";
inline constexpr const char* kMsgBloqueioPeriodoBaixadoIntermitente =
    "Funcionário possui recibo já baixado ou com Protocolo.\r\nPara alterar o movimento deste Recibo de Intermitente "
    "é necessário excluir a baixa do recibo e o protocolo";
inline constexpr const char* kMsgBloqueioPeriodoIntermitente =
    "Existem Períodos de Cálculo com competências superiores à competência do Recibo de Intermitente.\r\nPara alterar "
    "o movimento deste Recibo de Intermitente é necessário excluir os cálculos com competências superiores.";
inline constexpr const char* kTextoLogCalculoIntermitente = "Cálculo Intermitente";
inline constexpr const char* kTextoLogIntegracaoIntermitente = "Integração Intermitente no Cálculo Mensal";
inline constexpr int kTipoLogDBCalculoMensal = 1;

class TnruvOExecutarIntermitente {
 public:
  TnruvOExecutarIntermitente();
  ~TnruvOExecutarIntermitente();
  TnruvOExecutarIntermitente(const TnruvOExecutarIntermitente&) = delete;
  TnruvOExecutarIntermitente& operator=(const TnruvOExecutarIntermitente&) = delete;

  // ---- Properties, in their order ----
  fw::TnData DataPgto;     // the receipt's payment date; zero: none
  std::string Funcs;       // contract codes, an interval text
  std::string Empresas;    // company codes, an interval text
  fw::TnData Compet;       // the receipt's competence
  fw::TnData DataFinal;    // the span calculated
  fw::TnData DataInicial;
  fw::TnControleMemCalc* ControleMemCalc = nullptr;  // the receipt screen's; not owned
  std::string Filiais, Organogramas, Sindicatos;     // filters (empty for a receipt)
  std::int32_t CodigoGrupoProc = 0;
  bool Recalcular = false;
  bool LogarDB = false;
  std::int32_t CodigoConvocacao = 0;
  std::int16_t CodigoTipoCalculoReciboIntermitente = 1;
  std::int32_t SeqReciboIntermitente = 1;
  payroll::TCalculoFolha* CalculoNormal() const { return calculoNormal_.get(); }
  payroll::TCalculoFolha* CalculoInterm() const { return calculoInterm_.get(); }
  // The engine's messages of the last intermittent run; none before one.
  fw::TnAviso* GerenteAviso() const;

  // ---- Operations ----
  // The intermittent run of the receipt the properties describe.
  void Executar();
  // Prepares the monthly payroll of the worker in the competence.
  void PrepararCalculoNormal(int empresa, int contrato, fw::TnData competencia);
  // Runs the prepared monthly payroll (integration 3); nothing when none.
  void IniciarCalculoNormal();
  [[noreturn]] void NotificarCalculoSuperior() const;
  [[noreturn]] void NotificarDebitoBaixado() const;
  [[noreturn]] void NotificarReciboSuperior() const;
  // The edit-lock notices of the receipt's movement.
  void AvisarBloqueioPeriodoCalculoBaixado(void* sender) const;
  void AvisarBloqueioPeriodoCalculo(void* sender) const;
  // Clears the S-1200 and S-1210 sent marks of the competence's receipts of
  // the workers of Funcs (by CPF, in order), in one transaction.
  void AtualizaeciboIntermitente();

 private:
  std::unique_ptr<payroll::TCalculoFolha> calculoNormal_;
  std::unique_ptr<payroll::TCalculoFolha> calculoInterm_;
};

// The context's driver, made on first use.
std::shared_ptr<TnruvOExecutarIntermitente> PegarExecutarIntermitente();

}  // namespace corvane
