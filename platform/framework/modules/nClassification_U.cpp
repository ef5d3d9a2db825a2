/*
 * Keeps an in-memory copy of a table of hierarchical codes and enforces the rules of its tree. The
 * setters name the table and columns, SetActive loads the copy through Refresh, the Check methods
 * test a change without touching the copy, and the Sincro methods then apply it there without a
 * new query. Codes are compared in the form the mask gives them, so the free functions that format
 * and split codes underlie each rule. While inactive, the Check and Sincro methods return at once
 * and no rule is applied.
 */
#include "nClassification_U.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

// isdigit is undefined for a negative value, which a plain char may hold for accented text, hence
// the cast.
bool EhDigito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool EhSeparador(char c) { return c == '.' || c == ','; }

std::string Identificador(std::string nome, std::string_view papel) {
  // These names are concatenated into the SELECT, where no parameter can stand for them, so
  // anything but an identifier is refused here.
  if (!EhIdentificadorSQL(nome))
    throw std::invalid_argument("Classificação: " + std::string(papel) + " inválido: \"" + nome + "\"");
  return EmMaiusculas(nome);
}

std::string Juntar(const std::vector<std::string>& grupos) {
  std::string r;
  for (std::size_t i = 0; i < grupos.size(); ++i) r += (i ? "." : "") + grupos[i];
  return r;
}

void CompletarComZeros(std::string& grupo, int largura) {
  if (!grupo.empty() && static_cast<int>(grupo.size()) < largura)
    grupo.insert(0, static_cast<std::size_t>(largura) - grupo.size(), '0');
}

// Lays the digits of a text into the mask's groups as they are typed; a
// separator closes a group that has digits and is ignored otherwise (so a
// doubled point never stays). Final: no empty group at the end and the last
// group filled with zeros.
std::string Reconstruir(std::string_view texto, const std::vector<int>& larguras, bool final) {
  // There is at least one group from the start, and never more than larguras has, which keeps both
  // indexes in range. The callers must not pass empty larguras.
  std::vector<std::string> grupos(1);
  for (char c : texto) {
    const std::size_t g = grupos.size() - 1;
    const bool ultimo = g + 1 >= larguras.size();
    if (EhDigito(c)) {
      if (static_cast<int>(grupos[g].size()) < larguras[g])
        grupos[g] += c;
      else if (!ultimo)
        grupos.emplace_back(1, c);
    } else if (EhSeparador(c) && !grupos[g].empty() && !ultimo) {
      // Closing a group early fills it first: "5.1" under "99.99" becomes "05.1", and the final
      // pass makes it "05.01".
      CompletarComZeros(grupos[g], larguras[g]);
      grupos.emplace_back();
    }
  }
  if (final) {
    // The empty group left by a trailing point must go before the fill, so that the last group
    // with digits is the one completed.
    if (grupos.size() > 1 && grupos.back().empty()) grupos.pop_back();
    CompletarComZeros(grupos.back(), larguras[grupos.size() - 1]);
  }
  return Juntar(grupos);
}

// The groups of a code without a mask: between points, blanks trimmed.
std::vector<std::string> GruposSemMascara(std::string_view classificacao) {
  return SepararLista(classificacao, '.');
}

}  // namespace

// ---------------------------------------------------------------- codes

std::vector<int> GruposMascaraClassificacao(std::string_view mascara) {
  std::vector<int> larguras;
  // Each group's length is its width: "9.9.99" gives 1, 1, 2.
  for (const std::string& grupo : SepararLista(mascara, '.')) larguras.push_back(static_cast<int>(grupo.size()));
  return larguras;
}

// Accepts only nines and points with no empty group, so a valid mask yields widths of at least 1.
bool MascaraClassificacaoValida(std::string_view mascara) {
  if (mascara.empty() || mascara.front() == '.' || mascara.back() == '.') return false;
  char anterior = '.';
  for (char c : mascara) {
    if (c != '9' && c != '.') return false;
    if (c == '.' && anterior == '.') return false;
    anterior = c;
  }
  return true;
}

std::string FormatarClassificacao(std::string_view texto, std::string_view mascara) {
  const std::vector<int> larguras = GruposMascaraClassificacao(mascara);
  if (larguras.empty()) return std::string(texto);
  return Reconstruir(texto, larguras, true);
}

bool EhTeclaClassificacao(int tecla) {
  return (tecla >= 0x30 && tecla <= 0x39) || (tecla >= 0x60 && tecla <= 0x69) || tecla == 0x6E || tecla == 0xBC ||
         tecla == 0xBE || tecla == 0xC2;
}

std::string ControlarDigitoClassificacao(int tecla, std::string_view texto, std::string_view mascara) {
  // Key 0 asks for the finished code; a real key gets the form still being typed.
  if (tecla == 0) return FormatarClassificacao(texto, mascara);
  const std::vector<int> larguras = GruposMascaraClassificacao(mascara);
  if (!EhTeclaClassificacao(tecla) || larguras.empty()) return std::string(texto);
  // Not final, so "5." under "99.99" becomes "05." and keeps its point, ready for the digits of
  // the second group.
  return Reconstruir(texto, larguras, false);
}

std::vector<std::string> NiveisClassificacao(std::string_view classificacao, std::string_view mascara,
                                             bool primeiroNivel1) {
  const std::string_view aparado = ApararEspacos(classificacao);
  // This must precede the formatting, which under "99.99" would fill "1" to "01" and lose the
  // root.
  if (primeiroNivel1 && aparado.size() == 1) return {std::string(aparado)};  // the root itself
  const std::vector<std::string> grupos = mascara.empty()
                                              ? GruposSemMascara(classificacao)
                                              : SepararLista(FormatarClassificacao(classificacao, mascara), '.');
  std::vector<std::string> niveis;
  if (grupos.empty()) return niveis;
  // The first digit alone becomes a level above the first group: "12.03" under "99.99" gives "1",
  // "12", "12.03".
  if (primeiroNivel1 && grupos.front().size() > 1) niveis.push_back(grupos.front().substr(0, 1));
  std::string codigo;
  for (const std::string& g : grupos) {
    // Each level is the whole code down to that group, not the group by itself, so levels compare
    // directly with other accounts' codes.
    codigo += (codigo.empty() ? "" : ".") + g;
    niveis.push_back(codigo);
  }
  return niveis;
}

// ---------------------------------------------------------------- the tree

struct TnClassification::TnArvore {
  std::string mascara;
  // These point into nos_, so a TnArvore is good only until nos_ is next changed or reloaded.
  std::vector<const TnNo*> nos;
};

void TnClassification::SetTabela(std::string tabela) { tabela_ = Identificador(std::move(tabela), "tabela"); }
void TnClassification::SetCampoClassificacao(std::string campo) {
  campoClassificacao_ = Identificador(std::move(campo), "campo de classificação");
}
void TnClassification::SetCampoTipoConta(std::string campo) {
  campoTipoConta_ = Identificador(std::move(campo), "campo de tipo de conta");
}
void TnClassification::SetChaveLocal(std::string campo) { chaveLocal_ = Identificador(std::move(campo), "chave local"); }
void TnClassification::SetChaveEstrangeira(std::string campos) {
  std::vector<std::string> chave;
  // The new list is built aside, so a refused name leaves the previous foreign key in place.
  for (std::string& c : SepararLista(campos)) chave.push_back(Identificador(std::move(c), "chave estrangeira"));
  chaveEstrangeira_ = std::move(chave);
}

void TnClassification::SetMascara(std::string mascara) { mascara_ = std::move(mascara); }

std::string TnClassification::MascaraDe(const TnValores& chaveEstrangeira) const {
  // A mask source, when set, wins over the fixed mask and lets each foreign key have its own.
  return fonteMascara_ ? fonteMascara_(chaveEstrangeira) : mascara_;
}

void TnClassification::SetActive(bool ativo) {
  if (ativo == ativo_) return;
  if (ativo && !conexao_) throw std::logic_error("Classificação sem conexão: " + tabela_);
  // The flag must be set before the load, because Refresh does nothing while the object is
  // inactive.
  ativo_ = ativo;
  if (ativo_)
    Refresh();
  else
    nos_.clear();
}

std::string TnClassification::SQLNos() const {
  if (tabela_.empty() || campoClassificacao_.empty() || campoTipoConta_.empty())
    throw std::logic_error("Classificação sem tabela, campo de classificação ou tipo de conta");
  std::string sql = "SELECT ";
  // Refresh reads these columns by position: the foreign key fields first, then local key, code
  // and type. Any change of order here must be made there too.
  for (std::size_t i = 0; i < chaveEstrangeira_.size(); ++i)
    sql += "T." + chaveEstrangeira_[i] + " AS CE" + std::to_string(i) + ", ";
  sql += "T." + (chaveLocal_.empty() ? campoClassificacao_ : chaveLocal_) + " AS CHAVELOCAL, T." +
         campoClassificacao_ + " AS CLASSIFICACAO, T." + campoTipoConta_ + " AS TIPOCONTA FROM " + tabela_ + " T";
  return sql;
}

void TnClassification::Refresh() {
  if (!ativo_) return;
  auto linhas = conexao_->Abrir(SQLNos());
  const int n = static_cast<int>(chaveEstrangeira_.size());
  // Rows gather in a local list that replaces nos_ at the end, so a failure halfway keeps the
  // earlier copy whole.
  std::vector<TnNo> nos;
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    TnNo no;
    for (int i = 0; i < n; ++i) no.chaveEstrangeira.push_back(linhas->Fields(i).Valor());
    no.chaveLocal = linhas->Fields(n).Valor();
    no.classificacao = linhas->Fields(n + 1).ComoString();
    const TnValor tipo = linhas->Fields(n + 2).Valor();
    // The column counts types from 1 and the copy from 0, so a stored 2 is held as 1; a null type
    // counts as a title.
    no.tipo = tipo.EhNulo() ? kTipoTitulo : tipo.ComoInteger() - 1;
    nos.push_back(std::move(no));
  }
  nos_ = std::move(nos);
}

TnClassification::TnArvore TnClassification::Arvore(const TnValores& chaveEstrangeira) const {
  TnArvore arvore{MascaraDe(chaveEstrangeira), {}};
  for (const TnNo& no : nos_)
    if (no.chaveEstrangeira == chaveEstrangeira) arvore.nos.push_back(&no);
  return arvore;
}

TnValor TnClassification::ChaveOuClassificacao(const TnValor& chaveLocal, std::string_view classificacao) const {
  // An account given without a local key is identified by its code.
  return chaveLocal.EhNulo() ? TnValor(classificacao) : chaveLocal;
}

namespace {

// The code as the tree compares it: its last level's account.
std::string Canonica(std::string_view classificacao, std::string_view mascara, bool primeiroNivel1) {
  // The last level is the full code, so "1.1.2" and "1.1.02" both become "1.1.02" under "9.9.99"
  // and compare equal. A code without levels becomes an empty string.
  const auto niveis = NiveisClassificacao(classificacao, mascara, primeiroNivel1);
  return niveis.empty() ? std::string() : niveis.back();
}

}  // namespace

const TnClassification::TnNo* TnClassification::NoDaChave(const TnValores& chaveEstrangeira,
                                                         const TnValor& chaveLocal) const {
  // When the code itself is the key, keys are compared in canonical form, so a different way of
  // writing the code still finds the account. A separate key column is compared by value, and the
  // mask is not needed.
  const bool chaveEhClassificacao = chaveLocal_.empty() || chaveLocal_ == campoClassificacao_;
  const std::string mascara = chaveEhClassificacao ? MascaraDe(chaveEstrangeira) : std::string();
  for (const TnNo& no : nos_) {
    if (!(no.chaveEstrangeira == chaveEstrangeira)) continue;
    if (chaveEhClassificacao ? Canonica(no.chaveLocal.ComoString(), mascara, primeiroNivel1_) ==
                                   Canonica(chaveLocal.ComoString(), mascara, primeiroNivel1_)
                             : no.chaveLocal == chaveLocal)
      return &no;
  }
  return nullptr;
}

TnClassification::TnNo* TnClassification::NoDaChave(const TnValores& chaveEstrangeira, const TnValor& chaveLocal) {
  // as_const selects the const overload; without it this method would call itself forever. Casting
  // the result back is sound because this object is not const here.
  return const_cast<TnNo*>(std::as_const(*this).NoDaChave(chaveEstrangeira, chaveLocal));
}

bool TnClassification::TemSubordinadas(const TnArvore& arvore, const TnNo& no) const {
  const std::string codigo = Canonica(no.classificacao, arvore.mascara, primeiroNivel1_);
  for (const TnNo* outro : arvore.nos) {
    const auto niveis = NiveisClassificacao(outro->classificacao, arvore.mascara, primeiroNivel1_);
    // An account is subordinate when the code is among its levels before the last: "1.1.02" has
    // "1" and "1.1" above it. Leaving out the last level keeps an account from counting as its own
    // subordinate.
    if (niveis.size() > 1 && std::find(niveis.begin(), niveis.end() - 1, codigo) != niveis.end() - 1) return true;
  }
  return false;
}

// The level rules of a code placed in the tree with a type.
void TnClassification::ChecarPosicao(const TnArvore& arvore, std::string_view classificacao, int tipo) const {
  const auto niveis = NiveisClassificacao(classificacao, arvore.mascara, primeiroNivel1_);
  if (niveis.empty()) return;  // a blank code is the module's to refuse
  if (niveis.size() == 1) {
    // A first-level account has no parent to check; it must be a title unless
    // primeiroNivelAnalitico_ allows otherwise.
    if (tipo != kTipoTitulo && !primeiroNivelAnalitico_) throw EnClassification(mensagens_.primeiroNivelTitulo);
    return;
  }
  // The level before the last is the parent: for "1.1.02" it is "1.1", which must exist under the
  // same foreign key and be a title. Further ancestors are not looked at.
  const std::string& pai = niveis[niveis.size() - 2];
  const auto it = std::find_if(arvore.nos.begin(), arvore.nos.end(), [&](const TnNo* no) {
    return Canonica(no->classificacao, arvore.mascara, primeiroNivel1_) == pai;
  });
  if (it == arvore.nos.end()) throw EnClassification(mensagens_.faltaTituloNivelAnterior);
  if ((*it)->tipo != kTipoTitulo) throw EnClassification(mensagens_.faltaTitulo);
}

void TnClassification::CheckInsert(std::string_view classificacao, int tipo, const TnValores& chaveEstrangeira,
                                   const TnValor& chaveLocal) const {
  if (!ativo_) return;
  const TnArvore arvore = Arvore(chaveEstrangeira);
  const TnValor chave = ChaveOuClassificacao(chaveLocal, classificacao);
  // The key is tested before the code, which decides the message when both are already taken.
  if (NoDaChave(chaveEstrangeira, chave)) throw EnClassification(mensagens_.contaExistente);
  const std::string codigo = Canonica(classificacao, arvore.mascara, primeiroNivel1_);
  // With a separate key column, a new key may still bring a code that another account holds.
  for (const TnNo* no : arvore.nos)
    if (Canonica(no->classificacao, arvore.mascara, primeiroNivel1_) == codigo)
      throw EnClassification(mensagens_.classificacaoExistente);
  ChecarPosicao(arvore, classificacao, tipo);
}

void TnClassification::CheckUpdate(std::string_view classificacao, int tipo, const TnValores& chaveEstrangeira,
                                   const TnValor& chaveLocalAntiga) const {
  if (!ativo_) return;
  const TnNo* atual = NoDaChave(chaveEstrangeira, chaveLocalAntiga);
  if (!atual) throw EnClassification(mensagens_.contaNaoEncontrada);
  const TnArvore arvore = Arvore(chaveEstrangeira);
  const std::string codigo = Canonica(classificacao, arvore.mascara, primeiroNivel1_);
  // Canonical forms are compared, so rewriting "1.1.2" as "1.1.02" under "9.9.99" is no change of
  // code.
  const bool mudouCodigo = codigo != Canonica(atual->classificacao, arvore.mascara, primeiroNivel1_);
  if (mudouCodigo) {
    const bool chaveEhClassificacao = chaveLocal_.empty() || chaveLocal_ == campoClassificacao_;
    for (const TnNo* no : arvore.nos)
      if (no != atual && Canonica(no->classificacao, arvore.mascara, primeiroNivel1_) == codigo)
        throw EnClassification(chaveEhClassificacao ? mensagens_.contaExistente : mensagens_.classificacaoExistente);
  }
  const bool deixaDeSerTitulo = atual->tipo == kTipoTitulo && tipo != kTipoTitulo;
  // Subordinates find their parent by its code and need it to be a title, so an account that has
  // them can neither change its code nor stop being a title.
  if ((mudouCodigo || deixaDeSerTitulo) && TemSubordinadas(arvore, *atual))
    throw EnClassification(mensagens_.contaComSubordinadas);
  // Position is tested again only when code or type changes, so other edits pass even if the
  // loaded tree already breaks a level rule.
  if (mudouCodigo || tipo != atual->tipo) ChecarPosicao(arvore, classificacao, tipo);
}

void TnClassification::CheckDelete(const TnValores& chaveEstrangeira, const TnValor& chaveLocal) const {
  if (!ativo_) return;
  const TnNo* no = NoDaChave(chaveEstrangeira, chaveLocal);
  if (!no) throw EnClassification(mensagens_.contaNaoEncontrada);
  if (TemSubordinadas(Arvore(chaveEstrangeira), *no)) throw EnClassification(mensagens_.contaComSubordinadas);
}

void TnClassification::SincroInserir(std::string_view classificacao, int tipo, const TnValores& chaveEstrangeira,
                                     const TnValor& chaveLocal) {
  if (!ativo_) return;
  // No rule is tested here; CheckInsert has to come first. Growing nos_ may move its elements, so
  // node pointers taken earlier must not be used afterwards.
  nos_.push_back({chaveEstrangeira, ChaveOuClassificacao(chaveLocal, classificacao), std::string(classificacao), tipo});
}

void TnClassification::SincroAlterar(std::string_view classificacao, int tipo, const TnValores& chaveEstrangeira,
                                     const TnValor& chaveLocalAntiga, const TnValor& chaveLocalNova) {
  if (!ativo_) return;
  TnNo* no = NoDaChave(chaveEstrangeira, chaveLocalAntiga);
  // An account absent from the copy is added as new instead of raising an error, which brings the
  // copy level with the change.
  if (!no) return SincroInserir(classificacao, tipo, chaveEstrangeira, chaveLocalNova);
  const bool chaveEhClassificacao = chaveLocal_.empty() || chaveLocal_ == campoClassificacao_;
  // A given new key is stored as it is. Without one, the key follows the new code where the code
  // is the key, and a separate key column keeps its old value.
  if (!chaveLocalNova.EhNulo())
    no->chaveLocal = chaveLocalNova;
  else if (chaveEhClassificacao)
    no->chaveLocal = TnValor(classificacao);
  no->classificacao = std::string(classificacao);
  no->tipo = tipo;
}

void TnClassification::SincroDeletar(const TnValores& chaveEstrangeira, const TnValor& chaveLocal) {
  if (!ativo_) return;
  const TnNo* no = NoDaChave(chaveEstrangeira, chaveLocal);
  // A missing account is already the wanted result here, whereas CheckDelete reports it as an
  // error.
  if (!no) return;
  // The elements are contiguous, so the pointer's distance from data() is the index to erase.
  nos_.erase(nos_.begin() + (no - nos_.data()));
}

}  // namespace fw
