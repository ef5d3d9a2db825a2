#pragma once
// What the generators of the EFD-Reinf periodic events share. A generator
// lives for one event of one company and competence: ProcessarEvento adds
// "Agendando <event>" under the company's node of the shared message tree,
// asks the eSocial/EFD-Reinf layer for the event's object with its send
// kind, runs the gate (PodeGerar: by default the check of establishments of
// inscription type CNO without the responsible's CPF inside the filter) and
// then AgendarEventos, which reads the source rows and records one
// transaction per key: a rectification (4) when the key was already
// processed in the environment the company was configured for at that
// transaction's date, else an inclusion (1). A failure is told under the
// event's node with the error icon and never raised: the caller goes on
// with the next event, and what was recorded before it stays (each
// transaction is recorded in a database transaction of its own when no
// transaction 1 is open).
#include <memory>
#include <string>
#include <vector>

#include "platform/bookkeeping/nRuvEDFReinfGerarEventosPeriodicosRecord_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kMsgProblemaEventoPeriodico =
    "Encontrado problema ao processar o evento! Mensagem Original: ";
inline constexpr const char* kMsgCNOSemCPFPeriodicos =
    "Foram encontrados estabelecimentos cadastrados com tipo de inscrição CNO, porém sem CPF do responsável "
    "cadastrado.";

class InEFDReinfGerarEventosPeriodicos {
 public:
  virtual ~InEFDReinfGerarEventosPeriodicos() = default;
  virtual void ProcessarEvento() = 0;
};
using TnGeradorEventosPeriodicos = std::shared_ptr<InEFDReinfGerarEventosPeriodicos>;

// The key of one transaction: the key table's columns in their order and their values.
struct TnChaveEventoPeriodico {
  std::vector<std::string> campos;
  fw::TnValores valores;
};

class TnEFDReinfGerarEventosPeriodicos : public InEFDReinfGerarEventosPeriodicos {
 public:
  explicit TnEFDReinfGerarEventosPeriodicos(const bookkeeping::TnConfEventosPeriodicos& configuracao);

  void ProcessarEvento() final;
  // The event's node: the company's node key followed by the event code.
  std::string PegarNodeEvento() const;
  const bookkeeping::TnConfEventosPeriodicos& Configuracao() const { return FConfiguracao; }

 protected:
  virtual std::string PegarEvento() const = 0;
  virtual bool PodeGerar();
  virtual bool ValidarEstabelecimentosCNO();
  virtual void AgendarEventos() = 0;

  // An error line under the event's node, which shows the error icon.
  void AdicionarErro(const std::string& texto) const;
  // The source rows, opened in transaction 1 committed at once. The
  // competence's first and last instants go in as their dates: the source
  // columns are dates.
  std::unique_ptr<fw::TnClientDataSet> AbrirFonte(const std::string& sql, const fw::TnValores& valores) const;
  // Whether a lookup's first column is not null.
  bool Encontrou(const std::string& sql, const fw::TnValores& valores) const;
  // Records the key: a rectification when processado, else an inclusion.
  void Gravar(const TnChaveEventoPeriodico& chave, bool processado) const;
  // "AGENDAR" followed by the event's number.
  std::string NomeOperacao() const;
  // Whether the fiscal module's computation of the tax kind is stored on the
  // company's establishment 1 for the competence (PERIODOAPURADOFIS).
  bool ExisteApuracaoFiscal(int tipoImposto) const;
  fw::TnDMConexao& Conexao() const;

  bookkeeping::TnConfEventosPeriodicos FConfiguracao;
};

// A generator's source cursor, held only while AgendarEventos runs: freed
// when the scope ends, also on failure.
struct TnEscopoCursorGeracao {
  std::unique_ptr<fw::TnClientDataSet>& cursor;
  ~TnEscopoCursorGeracao() { cursor.reset(); }
};

// 4 (rectification) when an earlier transaction of the key was processed, else 1.
int DecidirTipoOperacao(bool processado);

}  // namespace ostrel
