/*
 * Checks dictionary entries against the columns that use them. Usos first maps each entry to its
 * columns, then one TnVerificadorEntrada per entry groups those columns by type and runs the
 * clause checks, appending to a problem list shared by the whole run. Checks of values run once
 * per distinct type, and checks of names run against the tables using the entry. Declaration
 * sources are first built into a dictionary, and a refusal there becomes the only problem
 * returned.
 */
#include "nVerificacaoEntradas_U.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <string_view>

#include "nLeitorDeclaracoes_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/expressions/nFiltroDataSet_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

// A column bound to an entry.
struct TnUso {
  // Both pointers lead into the dictionary, so a use is valid only while that dictionary lives.
  const TnTabelaDef* tabela;
  const TnColunaDef* coluna;
};

// The columns bound to each entry, as the field definitions bind them.
std::map<const TnEntradaDef*, std::vector<TnUso>> Usos(const TnDicionario& d) {
  // The key is the entry's address, so lookups must use the very objects the dictionary holds. An
  // entry no column uses has no item here.
  std::map<const TnEntradaDef*, std::vector<TnUso>> usos;
  for (const auto& t : d.Tabelas())
    for (const auto& c : t.colunas)
      if (const TnEntradaDef* e = d.EntradaDaColuna(t.nome, c.nome)) usos[e].push_back({&t, &c});
  return usos;
}

// A type the entry's values must fit, and who has it: the entry itself or
// its bound columns (the first named, the others counted).
struct TnTipoAlvo {
  TnDefTipo tipo;
  std::vector<TnUso> colunas;  // empty: the entry's own type

  // Gives the suffix that points a message at its column. With two columns of one type it reads "
  // (coluna T.A, teste/v.tbl:3, e mais 1 do mesmo tipo)"; for the entry's own type it is empty.
  std::string Quem() const {
    if (colunas.empty()) return "";
    const TnUso& u = colunas.front();
    TnOrigemDeclaracao o = u.tabela->origem;
    // The table's origin supplies the file, and its line is replaced by the column's own.
    o.linha = u.coluna->linha;
    std::string r = " (coluna " + u.tabela->nome + "." + u.coluna->nome + ", " + o.Texto();
    if (colunas.size() > 1) r += ", e mais " + std::to_string(colunas.size() - 1) + " do mesmo tipo";
    return r + ")";
  }
};

bool EhInteiro(TnTipoCampo t) {
  return t == TnTipoCampo::SmallInt || t == TnTipoCampo::Integer || t == TnTipoCampo::LargeInt;
}

bool EhNumero(TnTipoCampo t) { return EhInteiro(t) || t == TnTipoCampo::FMTBCD || t == TnTipoCampo::Float; }

// Meant for integer types only: whatever is neither SmallInt nor Integer gets the 64-bit maximum.
std::int64_t MaximoInteiro(TnTipoCampo t) {
  return t == TnTipoCampo::SmallInt ? INT16_MAX : t == TnTipoCampo::Integer ? INT32_MAX : INT64_MAX;
}

// Unknown functions are the plug-ins' until they are loaded.
bool EhFuncaoDesconhecida(const EnExpressao& e) { return e.Problema().rfind("função desconhecida ", 0) == 0; }

class TnVerificadorEntrada {
 public:
  TnVerificadorEntrada(const TnEntradaDef& e, const std::vector<TnUso>& usos, const TnOpcoesVerificacaoEntradas& opcoes,
                       std::vector<TnProblemaEntrada>& problemas)
      : e_(e), opcoes_(opcoes), problemas_(problemas) {
    // The entry's own type, when declared, takes position 0. The search below starts after it, so
    // a column of that same type still gets a target of its own and messages can name the column.
    if (e.tipo) alvos_.push_back({*e.tipo, {}});
    for (const TnUso& u : usos) {
      auto it = std::find_if(alvos_.begin() + (e.tipo ? 1 : 0), alvos_.end(),
                             [&](const TnTipoAlvo& a) { return a.tipo == u.coluna->tipo; });
      if (it == alvos_.end()) alvos_.push_back({u.coluna->tipo, {u}});
      else it->colunas.push_back(u);
    }
    // Each table is kept once, in order of first use, so a missing column is not listed twice for
    // a table with two bound columns.
    for (const TnUso& u : usos)
      if (std::find(tabelas_.begin(), tabelas_.end(), u.tabela) == tabelas_.end()) tabelas_.push_back(u.tabela);
  }

  void Verificar() {
    if (e_.required && e_.opcional) Problema("OPTIONAL", "REQUIRED e OPTIONAL na mesma entrada");
    for (int i = 0; i < kQuantidadeSlots; ++i) {
      const auto slot = static_cast<TnSlotExpressao>(i);
      if (!e_.Expressao(slot).empty()) Expressao("EXPRESSION " + std::string(NomeSlotExpressao(slot)), e_.Expressao(slot));
    }
    // An expression default is compiled, while a literal one is compared with the column types;
    // text of one kind would fail the other check.
    if (e_.padraoEhExpressao) Expressao("DEFAULT", e_.padrao);
    else Padrao();
    Restricao();
    Classes();
    Chaves();
    Valores();
    AutoIncremento();
    Faixa();
  }

 private:
  // The clause name selects the line reported, so it has to be the word under which the entry
  // recorded that clause.
  void Problema(std::string_view clausula, std::string texto) {
    problemas_.push_back({e_.OrigemClausula(clausula), e_.nome, std::move(texto)});
  }

  // The tables among those using the entry that lack a column: "A, B".
  std::string TabelasSemColuna(std::string_view coluna) const {
    std::string faltam;
    for (const TnTabelaDef* t : tabelas_)
      if (!t->Coluna(coluna)) faltam += (faltam.empty() ? "" : ", ") + t->nome;
    return faltam;
  }

  // Compiles the text and then checks each field it reads. When compilation fails there are no
  // fields to check, so the method leaves after at most one problem. A missing column gives one
  // problem per field, naming the tables that lack it.
  void Expressao(const std::string& clausula, const std::string& texto) {
    std::vector<std::string> campos;
    try {
      campos = TnExpressaoCompilada(texto).CamposReferenciados();
    } catch (const EnExpressao& x) {
      // Only the unknown-function error is excused while libraries are not loaded; a syntax error
      // is reported either way.
      if (opcoes_.bibliotecasCarregadas || !EhFuncaoDesconhecida(x)) Problema(clausula, clausula + ": " + x.what());
      return;
    }
    for (const std::string& campo : campos)
      if (const auto faltam = TabelasSemColuna(campo); !faltam.empty())
        Problema(clausula, clausula + ": " + campo + " não é coluna de " + faltam);
  }

  void Padrao() {
    if (e_.padrao.empty()) return;
    // These two words stand for the current moment rather than a text to convert, so they are
    // judged by column type alone: DATE and TIMESTAMP accept them.
    const bool agora = e_.padrao == "CURRENT_DATE" || e_.padrao == "CURRENT_TIMESTAMP";
    for (const TnTipoAlvo& a : alvos_) {
      if (a.colunas.empty()) continue;  // the parser checked the entry's own type
      const TnTipoCampo t = a.tipo.tipo;
      if (agora && t != TnTipoCampo::Date && t != TnTipoCampo::TimeStamp)
        Problema("DEFAULT", "DEFAULT " + e_.padrao + " numa coluna " + EscreverDefTipo(a.tipo) + a.Quem());
      else if (const std::string p = agora ? "" : ProblemaValorParaTipo(e_.padrao, a.tipo); !p.empty())
        Problema("DEFAULT", "DEFAULT: " + p + a.Quem());
    }
  }

  void Restricao() {
    if (e_.restricao.empty() || !e_.faixa.Vazia()) return;  // a RANGE's text is ours
    try {
      CompilarFiltro(e_.restricao);
    } catch (const EnFiltro& x) {
      Problema("CONSTRAINT", std::string("CONSTRAINT: ") + x.what());
    }
  }

  void Classes() {
    // Without the libraries the class registry says nothing about a name, so neither clause can be
    // judged.
    if (!opcoes_.bibliotecasCarregadas) return;
    const std::pair<const char*, const std::string*> classes[] = {{"LOOKUP", &e_.lookup.cadastro},
                                                                   {"TWIN", &e_.lookup.dataSetNome}};
    for (const auto& [clausula, nome] : classes)
      if (!nome->empty() && !nFindClass(*nome))
        Problema(clausula, std::string(clausula) + " " + *nome + ": classe não registrada");
  }

  void Chaves() {
    const auto& l = e_.lookup;
    const std::vector<std::string> chaves = SepararLista(l.keyFields);
    for (const std::string& campo : chaves)
      if (const auto faltam = TabelasSemColuna(campo); !faltam.empty())
        Problema("KEYS", "KEYS: " + campo + " não é coluna de " + faltam);
    if (l.lookupKeyFields.empty()) return;
    // With no KEYS the entry counts as having one key, so LOOKUPKEYS must then name exactly one
    // field. KEYS "A;X" with LOOKUPKEYS "CODIGO" compares 2 with 1 and is reported.
    const std::size_t deste = l.keyFields.empty() ? 1 : chaves.size();
    const std::size_t doCadastro = SepararLista(l.lookupKeyFields).size();
    if (deste != doCadastro)
      Problema("LOOKUPKEYS", "LOOKUPKEYS com " + std::to_string(doCadastro) + " campos para " + std::to_string(deste) +
                                 " de KEYS");
  }

  // A value list is compared as text with the stored value's text: an
  // integer column's "01" never matches the 1 it reads back.
  void Valores() {
    for (const TnNomeValor& item : e_.nomesValores.Itens()) {
      for (const TnTipoAlvo& a : alvos_) {
        std::string p = ProblemaValorParaTipo(item.valor, a.tipo);
        if (p.empty() && EhInteiro(a.tipo.tipo)) {
          std::int64_t v = 0;
          // from_chars does not accept a leading plus sign, so it is stepped over. "+5" then reads
          // as 5, is written back as "5", differs from the text and is reported, just as "01" is.
          std::from_chars(item.valor.data() + (item.valor[0] == '+'), item.valor.data() + item.valor.size(), v);
          if (std::to_string(v) != item.valor)
            p = "valor " + item.valor + " de uma coluna " + EscreverDefTipo(a.tipo) + " volta como " + std::to_string(v);
        }
        if (!p.empty()) Problema("VALUES", "VALUES \"" + item.legenda + "=" + item.valor + "\": " + p + a.Quem());
      }
    }
  }

  void AutoIncremento() {
    const TnAutoIncremento& ai = e_.autoIncremento;
    if (!ai.ativo) return;
    for (const TnTipoAlvo& a : alvos_) {
      if (!EhInteiro(a.tipo.tipo)) {
        Problema("AUTOINC", "AUTOINC numa coluna " + EscreverDefTipo(a.tipo) + a.Quem());
        continue;
      }
      // Both limits are held against the largest value of the type: MAX 99999 on a SMALLINT
      // exceeds 32767 and is reported. Non-integer targets were already reported and skipped.
      const std::int64_t maximo = MaximoInteiro(a.tipo.tipo);
      for (const std::int64_t limite : {ai.limiteInferior, ai.limiteSuperior})
        if (limite > maximo)
          Problema("AUTOINC", "AUTOINC: " + std::to_string(limite) + " fora do limite de " + EscreverDefTipo(a.tipo) +
                                  a.Quem());
    }
  }

  void Faixa() {
    const TnFaixaEntrada& f = e_.faixa;
    if (f.Vazia()) return;
    for (const TnTipoAlvo& a : alvos_) {
      if (!EhNumero(a.tipo.tipo)) {
        Problema("RANGE", "RANGE numa coluna " + EscreverDefTipo(a.tipo) + a.Quem());
        continue;
      }
      // Either limit may be missing, so an empty one is passed over. MIN 0.5 on a SMALLINT fails
      // here because the limit must itself be a value of the column's type.
      for (const std::string* limite : {&f.minimo, &f.maximo})
        if (!limite->empty())
          if (const std::string p = ProblemaValorParaTipo(*limite, a.tipo); !p.empty())
            Problema("RANGE", "RANGE: " + p + a.Quem());
    }
  }

  const TnEntradaDef& e_;
  const TnOpcoesVerificacaoEntradas& opcoes_;
  std::vector<TnProblemaEntrada>& problemas_;
  std::vector<TnTipoAlvo> alvos_;
  std::vector<const TnTabelaDef*> tabelas_;
};

}  // namespace

// An empty origin marks sources refused as a whole; the message then stands alone, without an
// entry name.
std::string TnProblemaEntrada::Texto() const {
  if (origem.empty()) return problema;
  return origem + ": ENTRY " + entrada + ": " + problema;
}

std::vector<TnProblemaEntrada> VerificarEntradas(const TnDicionario& dicionario,
                                                 const TnOpcoesVerificacaoEntradas& opcoes) {
  const auto usos = Usos(dicionario);
  static const std::vector<TnUso> kNenhum;
  std::vector<TnProblemaEntrada> problemas;
  for (const TnEntradaDef& e : dicionario.Entradas()) {
    const auto it = usos.find(&e);
    // The checker holds references to the entry, the options and the problem list, and exists only
    // for this statement. The static empty vector serves entries without columns, which still get
    // the checks that need none.
    TnVerificadorEntrada(e, it == usos.end() ? kNenhum : it->second, opcoes, problemas).Verificar();
  }
  return problemas;
}

std::vector<TnProblemaEntrada> VerificarEntradas(const std::vector<TnFonteDeclaracoes>& fontes,
                                                 const TnOpcoesVerificacaoEntradas& opcoes) {
  std::shared_ptr<const TnDicionario> dicionario;
  try {
    dicionario = TnDicionario::Montar(fontes);
  } catch (const EnDicionario& e) {
    // The refusal's message goes in with empty origin and entry, so Texto returns it unchanged.
    return {{"", "", e.what()}};
  }
  return VerificarEntradas(*dicionario, opcoes);
}

}  // namespace fw
