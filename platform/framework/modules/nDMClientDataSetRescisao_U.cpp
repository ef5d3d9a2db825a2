/*
 * Turns a selection on a termination date into SQL, both for tables that hold the date and for
 * tables that reach it through another row. CondicaoSelecaoRescisao picks a rule by field name and
 * asks the dictionary which columns the table has; both classes call it once their base has
 * declined the name. Their PrepararSQL runs the base step and then converts the text parameters of
 * those names to dates. The parameter carries the selection's own name, which is how the second
 * step recognises what the first one wrote.
 */
#include "nDMClientDataSetRescisao_U.h"

#include <vector>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

constexpr std::string_view kSender = "TnDMClientDataSetRescisao";

// Where a termination date lives when the module's table lacks it, and how
// the table's rows are tied to that row.
struct TnRegraData {
  std::string_view campo;                      // the selection's field
  std::string_view tabela, alias, coluna;      // the row holding the date
  bool semDataAtende;                          // ">=" also keeps rows without the date
  std::vector<std::string_view> ligacao;       // columns the table must have
  std::vector<std::string_view> ligacaoOpcional;  // used when the table has them
};

// The match ignores case, and the pointer returned points into the static table, so callers may
// keep it. Null means the field has no termination rule.
const TnRegraData* RegraDe(std::string_view campo) {
  // A running contract has no termination date: it stays in a list "from"
  // a date. A termination always has its date.
  static const TnRegraData kRegras[] = {
      {"DataDem", "FUNCCONTRATO", "FUNC_T", "DATADEM", true, {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, {}},
      {"DataResc", "RESCISAO", "RESC_T", "DATARESC", false, {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, {"COMPLEMENTAR"}},
  };
  for (const TnRegraData& r : kRegras)
    if (IguaisSemCaixa(r.campo, campo)) return &r;
  return nullptr;
}

std::string Qualificado(std::string_view alias, std::string_view coluna) {
  return alias.empty() ? std::string(coluna) : std::string(alias) + "." + std::string(coluna);
}

std::string Comparacao(const std::string& coluna, const TnNomeSelecao& nome, bool semDataAtende) {
  const std::string c = coluna + nome.operador + ":" + nome.nome;
  if (semDataAtende && nome.operador == ">=") return "(" + c + " OR " + coluna + " IS NULL)";
  return c;
}

// Reads a parameter's name back as a selection name: DataResc_MENORIGUAL qualifies, while plain
// DataDem is an equality and stays as it was bound.
bool EhDataDeRescisao(std::string_view nomeParametro) {
  const auto nomes = LerNomesSelecao(nomeParametro);
  return nomes.size() == 1 && nomes[0].operador != "=" && RegraDe(nomes[0].campo) != nullptr;
}

}  // namespace

std::optional<std::string> CondicaoSelecaoRescisao(const TnNomeSelecao& nome, const std::string& tabela,
                                                   const std::string& alias) {
  const TnRegraData* regra = RegraDe(nome.campo);
  if (!regra || nome.operador == "=") return std::nullopt;
  const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(tabela);
  if (!t) return std::nullopt;
  if (t->Coluna(regra->coluna)) {
    // The standard form already says what a date without the null alternative needs.
    if (!regra->semDataAtende) return std::nullopt;
    return Comparacao(Qualificado(alias, nome.campo), nome, true);
  }
  std::string ligacao;
  auto ligar = [&](std::string_view coluna) {
    ligacao += Qualificado(regra->alias, coluna) + "=" + Qualificado(alias, coluna) + " AND ";
  };
  for (std::string_view coluna : regra->ligacao) {
    if (!t->Coluna(coluna)) {
      LogDebug(kSender, tabela + ": sem " + std::string(coluna) + ", seleção " + nome.nome + " ignorada");
      // An empty text is not nullopt: the caller drops the condition instead of writing the
      // standard one, which would name a column the table lacks.
      return std::string();
    }
    ligar(coluna);
  }
  // A table with COMPLEMENTAR ties to one termination of the contract; without it, one matching
  // termination of the contract is enough.
  for (std::string_view coluna : regra->ligacaoOpcional)
    if (t->Coluna(coluna)) ligar(coluna);
  return "EXISTS (SELECT 1 FROM " + std::string(regra->tabela) + " " + std::string(regra->alias) + " WHERE " + ligacao +
         Comparacao(Qualificado(regra->alias, regra->coluna), nome, regra->semDataAtende) + ")";
}

std::optional<std::string> TnDMClientDataSetRescisao::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                      const std::string& alias) {
  if (auto propria = TnDMClientDataSet::CondicaoSelecao(nome, alias)) return propria;
  return CondicaoSelecaoRescisao(nome, TabelaPrincipal(), alias);
}

// The selection publishes texts; a date compared with another table's
// column gets no type from this module's table.
void TnDMClientDataSetRescisao::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMClientDataSet::PrepararSQL(sql, parametros);
  TiparDatasSelecaoRescisao(parametros);
}

std::optional<std::string> TnDMConsultaRescisao::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto propria = TnDMConsulta::CondicaoSelecao(nome, alias)) return propria;
  return CondicaoSelecaoRescisao(nome, TabelaPrincipal(), alias);
}

void TnDMConsultaRescisao::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  TiparDatasSelecaoRescisao(parametros);
}

void TiparDatasSelecaoRescisao(TnParametros& parametros) {
  // Positional parameters have no names to recognise the dates by.
  if (parametros.PorPosicao()) return;
  // The matches are copied first, because Adicionar changes the parameters the loop would be
  // walking.
  std::vector<TnParametro> datas;
  for (const TnParametro& p : parametros.Nomeados())
    if (EhDataDeRescisao(p.nome) && p.valor.Tipo() == TnTipoCampo::String) datas.push_back(p);
  for (const TnParametro& p : datas) {
    try {
      parametros.Adicionar(p.nome, p.valor.Converter(TnDefTipo{TnTipoCampo::Date}));
    } catch (const EConvertError&) {
      throw EDatabaseError("Data inválida na seleção " + p.nome + ": " + p.valor.ComoString());
    }
  }
}

}  // namespace fw
