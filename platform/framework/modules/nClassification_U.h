#pragma once
// The classification component: the account tree of a table (a chart of
// accounts, the salary tables of a structure, the lines of a statement),
// kept in memory and checked before a module writes an insert, a change or
// a deletion. One tree per value of the foreign key (";"-joined columns); a
// node is a row: its local key, its classification ("01.02.003") and its
// account type. The levels of a classification are the groups of the tree's
// mask ("99.99.999") or, without a mask, the groups between its points.
//
// Account types: the table's column stores 1 for a title (synthetic)
// account; the checks count from 0, the column minus 1 (kTipoTitulo,
// kTipoAnalitica; any other value is not a title either).
//
// The checks, in this order, each failing with EnClassification and its
// message (settable; the defaults are the system's texts):
//   insert  the local key is in the tree              "Conta existente!"
//           another node has the classification       "Classificação já existe para conta título!"
//           a first-level account that is not a       "Contas c/ 1 nível devem ser Título!"
//             title (unless PrimeiroNivelAnalitico)
//           the previous level is not in the tree     "Falta conta título nivel anterior!"
//           the previous level is not a title         "Falta conta título!"
//   update  the old local key is not in the tree      "Conta não encontrada!"
//           a node with subordinates that changes     "Conta com subordinadas no plano!"
//             its classification or stops being a title
//           then the insert checks for the new classification and type
//   delete  not in the tree                           "Conta não encontrada!"
//           it has subordinates                       "Conta com subordinadas no plano!"
// An inactive component checks nothing. Checks do not change the tree: the
// module tells it what was written (SincroInserir, SincroAlterar,
// SincroDeletar) or reads it again (Refresh).
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnDMConexao;

// A check refused; what() is the component's message for it.
class EnClassification : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TnMensagensClassification {
  std::string contaExistente = "Conta existente!";
  std::string faltaTituloNivelAnterior = "Falta conta título nivel anterior!";
  std::string primeiroNivelTitulo = "Contas c/ 1 nível devem ser Título!";
  std::string faltaTitulo = "Falta conta título!";
  std::string contaNaoEncontrada = "Conta não encontrada!";
  std::string classificacaoExistente = "Classificação já existe para conta título!";
  std::string contaComSubordinadas = "Conta com subordinadas no plano!";
};

class TnClassification {
 public:
  static constexpr int kTipoTitulo = 0;
  static constexpr int kTipoAnalitica = 1;

  // The tree's mask, given the foreign key's values.
  using TnFonteMascara = std::function<std::string(const TnValores& chaveEstrangeira)>;

  // ---- Configuration (identifiers; std::invalid_argument otherwise).
  void SetTabela(std::string tabela);
  void SetCampoClassificacao(std::string campo);
  void SetCampoTipoConta(std::string campo);
  void SetChaveEstrangeira(std::string campos);  // ";"-joined; may be empty (one tree)
  void SetChaveLocal(std::string campo);
  const std::string& Tabela() const { return tabela_; }
  const std::vector<std::string>& ChaveEstrangeira() const { return chaveEstrangeira_; }

  // The first level is the classification's first character alone, whatever
  // the mask says: "1" is the parent of "101" under "999.999".
  void SetPrimeiroNivel1(bool v) { primeiroNivel1_ = v; }
  // First-level accounts may be analytic.
  void SetPrimeiroNivelAnalitico(bool v) { primeiroNivelAnalitico_ = v; }

  // One mask for every tree, or a source that gives each tree's own.
  void SetMascara(std::string mascara);
  void SetFonteMascara(TnFonteMascara fonte) { fonteMascara_ = std::move(fonte); }
  std::string MascaraDe(const TnValores& chaveEstrangeira) const;

  TnMensagensClassification& Mensagens() { return mensagens_; }
  const TnMensagensClassification& Mensagens() const { return mensagens_; }

  // ---- Connection and activation. Activating reads the tree (Refresh);
  // deactivating forgets it. Activating without a connection throws
  // std::logic_error.
  void SetConnection(TnDMConexao* conexao) { conexao_ = conexao; }
  TnDMConexao* Connection() const { return conexao_; }
  void SetActive(bool ativo);
  bool Active() const { return ativo_; }
  // Reads every node of the table again (nothing when inactive).
  void Refresh();

  // ---- Checks (EnClassification). The type counts from 0 (kTipoTitulo).
  // A local key left null is the classification itself.
  void CheckInsert(std::string_view classificacao, int tipo, const TnValores& chaveEstrangeira,
                   const TnValor& chaveLocal = {}) const;
  void CheckUpdate(std::string_view classificacao, int tipo, const TnValores& chaveEstrangeira,
                   const TnValor& chaveLocalAntiga) const;
  void CheckDelete(const TnValores& chaveEstrangeira, const TnValor& chaveLocal) const;

  // ---- Keeping the tree in step with what the module wrote.
  void SincroInserir(std::string_view classificacao, int tipo, const TnValores& chaveEstrangeira,
                     const TnValor& chaveLocal = {});
  void SincroAlterar(std::string_view classificacao, int tipo, const TnValores& chaveEstrangeira,
                     const TnValor& chaveLocalAntiga, const TnValor& chaveLocalNova = {});
  void SincroDeletar(const TnValores& chaveEstrangeira, const TnValor& chaveLocal);
  // The nodes known now (of every tree).
  std::size_t QuantidadeNos() const { return nos_.size(); }

 private:
  struct TnNo {
    TnValores chaveEstrangeira;
    TnValor chaveLocal;
    std::string classificacao;
    int tipo = kTipoTitulo;
  };
  struct TnArvore;

  TnArvore Arvore(const TnValores& chaveEstrangeira) const;
  void ChecarPosicao(const TnArvore& arvore, std::string_view classificacao, int tipo) const;
  const TnNo* NoDaChave(const TnValores& chaveEstrangeira, const TnValor& chaveLocal) const;
  TnNo* NoDaChave(const TnValores& chaveEstrangeira, const TnValor& chaveLocal);
  bool TemSubordinadas(const TnArvore& arvore, const TnNo& no) const;
  TnValor ChaveOuClassificacao(const TnValor& chaveLocal, std::string_view classificacao) const;
  std::string SQLNos() const;

  std::string tabela_, campoClassificacao_, campoTipoConta_, chaveLocal_;
  std::vector<std::string> chaveEstrangeira_;
  bool primeiroNivel1_ = false;
  bool primeiroNivelAnalitico_ = false;
  std::string mascara_;
  TnFonteMascara fonteMascara_;
  TnMensagensClassification mensagens_;
  TnDMConexao* conexao_ = nullptr;
  bool ativo_ = false;
  std::vector<TnNo> nos_;
};

// ---- Classification codes written with a mask: digits '9' grouped by '.'
// ("99.99", "9.99.999"); any character of a group counts as one digit.

// The widths of the mask's groups ("99.999" -> 2, 3); empty for no mask.
std::vector<int> GruposMascaraClassificacao(std::string_view mascara);
// A mask of digits '9' grouped by single points, without a point at either end.
bool MascaraClassificacaoValida(std::string_view mascara);

// The classification as stored: its digits laid into the mask's groups,
// a point typed (or a comma) closing a group and filling it with zeros on
// the left, the last group filled the same way, no point at the end; digits
// beyond the mask and other characters are dropped: "1.1" and "0101" give
// "01.01" under "99.99". Without a mask the text is returned as it is.
std::string FormatarClassificacao(std::string_view texto, std::string_view mascara);

// The typing aid of a classification edit control, after a key went up with
// the text as it now stands: for the keys EhTeclaClassificacao accepts, the
// text rebuilt against the mask as it is typed (separators put in as groups
// fill; a point typed after a complete group is kept, so that "01." waits for
// the next group); key 0 (leaving the control) gives FormatarClassificacao;
// any other key leaves the text as typed.
std::string ControlarDigitoClassificacao(int tecla, std::string_view texto, std::string_view mascara);
// Digits of the main keyboard and the numeric keypad, the keypad's decimal
// key, comma, full stop and the Brazilian keypad separator.
bool EhTeclaClassificacao(int tecla);

// The levels of a classification, first level first, each as the code of
// that level's account: "01.02.003" -> "01", "01.02", "01.02.003". With a
// mask the groups are the mask's (so "0102" counts as "01.02"); without one,
// the groups between points. primeiroNivel1 puts the first character alone
// in front as the first level.
std::vector<std::string> NiveisClassificacao(std::string_view classificacao, std::string_view mascara,
                                             bool primeiroNivel1 = false);

}  // namespace fw
