#pragma once
// The calculation order of the pay items (EVENTO.ORDEMCALCULO): each pay item
// after every item it reads, so that a contract is calculated in one pass.
//
// A pay item reads the items named by its formulas (EVENTOFORMULA) and by
// its procedure's script (EventoValor, EventoBase, ...), the items of its
// bases (EVENTOBASE), and, when its procedure calculates a tax, every item
// whose switches of that tax add or subtract (an IRRF also waits for the
// INSS and the alimony; the alimony, a share of the net, for the earnings
// and the INSS). Among items free to go, the lower code goes first;
// the totalisers (5020 to 5023) wait for all others. A reference to itself
// (a formula that adds to the item's own value) or to a code that is not in
// the catalogue orders nothing. A cycle is an error that names its items.
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// "Referência circular entre os eventos: 10 - A, 20 - B, 10 - A"
struct EnOrdenarEventos : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One pay item as the order sees it.
struct TnNoOrdem {
  int codigo = 0;
  std::string descricao;
  std::set<int> referidos;  // the items it reads
  // What the tax edges read: the item's procedure and the taxes its value enters.
  int procedimento = 0;
  int tipo = 0;  // TIPOEVENTO
  bool incideINSS = false, incideIRRF = false, incideFGTS = false, incideSalFamilia = false;
};

// The codes in calculation order. Throws EnOrdenarEventos on a cycle, which
// is told from its lowest code, following the references back to it.
std::vector<int> OrdenarDependencias(const std::vector<TnNoOrdem>& nos);

// Adds the tax edges to referidos: a tax waits for the items its base takes
// in; the IRRF also waits for the INSS and the alimony it deducts; the
// alimony, a share of the net, waits for the earnings and the INSS.
void AdicionarDependenciasImposto(std::vector<TnNoOrdem>& nos);

class TnCatalogoCalculo;
// A run's own order, from the catalogue it calculates with (formulas,
// scripts, bases and tax edges), so that a pay item added since the last
// TnOrdenarEventos never runs before what it reads: each pay item's place
// (1, 2, ...) goes into its `ordem`. A formula or script that does not
// compile orders nothing (its pay item's calculation reports it). Throws
// EnOrdenarEventos on a cycle.
void OrdenarCatalogo(TnCatalogoCalculo& catalogo);

// The pay items a formula or a procedure's script names. A text that does not
// compile throws (its own error kind).
class ITnExtratorReferencias {
 public:
  virtual ~ITnExtratorReferencias() = default;
  virtual std::set<int> DaFormula(std::string_view texto) = 0;
  virtual std::set<int> DoProcedimento(int codigoProced, std::string_view texto) = 0;
};
// The extractor of the formula language and of the script interpreter.
std::unique_ptr<ITnExtratorReferencias> ExtratorReferenciasPadrao();

class TnOrdenarEventos {
 public:
  // On the current host context's connection.
  TnOrdenarEventos();
  // Without an extractor, ExtratorReferenciasPadrao.
  explicit TnOrdenarEventos(fw::TnDMConexao& conexao, std::unique_ptr<ITnExtratorReferencias> extrator = nullptr);
  ~TnOrdenarEventos();
  TnOrdenarEventos(const TnOrdenarEventos&) = delete;
  TnOrdenarEventos& operator=(const TnOrdenarEventos&) = delete;

  // Reads the catalogue, writes each pay item's place (1, 2, ...) into
  // ORDEMCALCULO and releases the pending mark of OPCAOSISTEMA (ORDEMEVENTO 1,
  // no user), all in transaction 1: a cycle changes nothing. A formula or a
  // script that does not compile orders nothing and is told in Avisos (the
  // calculation of that item reports it in full).
  void Processar();

  const std::vector<int>& Ordem() const { return ordem_; }
  const std::vector<std::string>& Avisos() const { return avisos_; }

 private:
  std::vector<TnNoOrdem> LerCatalogo();
  void Gravar();

  fw::TnDMConexao& conexao_;
  std::unique_ptr<ITnExtratorReferencias> extrator_;
  std::vector<int> ordem_;
  std::vector<std::string> avisos_;
};

// ---- The pending recomputation and its soft lock ----
//
// A change that can alter the order (a new pay item, its structure,
// procedure or tax switches, a base's pay item, an alimony's payment type)
// leaves the recomputation due to the user who made it: ORDEMEVENTO 0 and
// that user's name in OPCAOSISTEMA. While another user's name is there, no
// such change is accepted; the recomputation (TnOrdenarEventos::Processar)
// releases the name.

// "Usuário 'ana' está alterando o cadastro de eventos, aguarde..."
std::string MensagemOrdemEventosOcupada(const std::string& usuario);

// Another user's recomputation is pending; what() is the message above.
class EnOrdemEventosOcupada : public std::runtime_error {
 public:
  explicit EnOrdemEventosOcupada(std::string usuario);
  const std::string& Usuario() const { return usuario_; }

 private:
  std::string usuario_;
};

// The mark as one read gives it: ORDEMEVENTO 0 is a recomputation due, by
// the user named (empty: nobody).
struct TnMarcaOrdemEventos {
  bool pendente = false;
  std::string usuario;
};
TnMarcaOrdemEventos LerMarcaOrdemEventos(fw::TnDMConexao& conexao);
TnMarcaOrdemEventos LerMarcaOrdemEventos();

// Records that the order is to be recomputed for `usuario` (ORDEMEVENTO 0
// and its name; the row is created when missing), in transaction 1 (joined
// when one is open). One conditional update takes the mark only when it is
// free or already the user's (names compared without case), so two users
// can never both pass; otherwise nothing changes and EnOrdemEventosOcupada
// names the holder.
void AtulizarOrdemEvento(fw::TnDMConexao& conexao, std::string_view usuario);
// The same for the current host context's connection and user.
void AtulizarOrdemEvento();

// What one module of the catalogue owes the calculation order: the flag of a
// recomputation it made due, loaded when it opens, run when it closes or on
// demand. On the current host context's connection and user.
class TnOrdemEventosPendente {
 public:
  // When the module opens: due, and by this user.
  void Carregar();
  // The early check before a change is posted: another user's mark throws
  // EnOrdemEventosOcupada and clears the flag.
  void ChecarLivre();
  // Takes the mark for this user (AtulizarOrdemEvento) and sets the flag;
  // from a provider hook it commits with the row. Throws
  // EnOrdemEventosOcupada (flag cleared) when another user holds it.
  void Marcar();
  // When the module closes, nobody to tell: a pending recomputation runs; a
  // failure goes to the log under `classe` and leaves the mark due.
  void ProcessarAoFechar(std::string_view classe) noexcept;
  // "Ordenar Eventos": ORDEMEVENTO 0, then the recomputation, flag cleared.
  void OrdenarAgora();
  bool Pendente() const { return pendente_; }
  void Limpar() { pendente_ = false; }

 private:
  bool pendente_ = false;
};

}  // namespace payroll
