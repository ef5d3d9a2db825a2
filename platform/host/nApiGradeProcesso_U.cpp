#include "nApiGradeProcesso_U.h"

#include <optional>
#include <string>
#include <string_view>
#include <stdexcept>
#include <utility>
#include <vector>

#include "nApiInstancias_U.h"
#include "nApiJsonGrade_U.h"
#include "nApiJsonModulo_U.h"
#include "nApiOperacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nProcessoGrade_U.h"
#include "platform/framework/values/nValorJSON_U.h"

namespace host::api {

using nlohmann::json;

namespace {

fw::ITnProcessoGrade& ProcessoGrade(TnInstanciaWeb& instancia) {
  auto* p = dynamic_cast<fw::ITnProcessoGrade*>(instancia.dm);
  if (!p) throw EApiWeb(400, "O processo não tem grade");
  return *p;
}

// A stored value as the badge columns name it: a text as it is, anything
// else as its JSON ("1", "true").
std::string ValorDoBadge(const json& valor) { return valor.is_string() ? valor.get<std::string>() : valor.dump(); }

// A badge column's label for a value: its text when listed, its colour
// (grey when not listed) as CSS.
json BadgeJSON(const fw::TnColunaBadge& b, const json& valor) {
  const std::string v = ValorDoBadge(valor);
  const auto cor = b.cores.find(v);
  json badge = {{"color", CorCSS(cor == b.cores.end() ? 0x808080 : cor->second)}};
  if (const auto texto = b.textos.find(v); texto != b.textos.end()) badge["text"] = texto->second;
  return badge;
}

// A row action's button names the tool's caption (without its " Cloud").
std::string LegendaDaFerramenta(const std::vector<fw::TnDescricaoFerramenta>& ferramentas, const std::string& nome) {
  for (const fw::TnDescricaoFerramenta& f : ferramentas) {
    if (f.nome != nome) continue;
    constexpr std::string_view kNuvem = " Cloud";
    std::string legenda = f.caption;
    if (legenda.ends_with(kNuvem)) legenda.erase(legenda.size() - kNuvem.size());
    return legenda;
  }
  return nome;
}

json SomasJSON(const std::vector<std::pair<std::string, std::string>>& valores) {
  json s = json::object();
  for (const auto& [campo, valor] : valores) s[campo] = valor;
  return s;
}

// One shown grid: its visible columns (the first tick column ticks the
// rows, a check box is sent as "1"/"0", an editable one typed as text),
// its rows with their cell colours, badges and actions, the focused row,
// its groups and sums, and whether it deletes and takes rows.
json GradeProcessoJSON(fw::ITnProcessoGrade& processo, const std::string& nome,
                       const std::vector<fw::TnDescricaoFerramenta>& ferramentas) {
  const fw::TnClientDataSet& ds = processo.DadosGrade(nome);
  const fw::TnCartoesTela* cartoes = fw::CartoesDaTela(dynamic_cast<const void*>(&processo));
  TnGradeWeb grade{.nome = nome,
                   .legenda = processo.LegendaGrade(nome),
                   .posicao = processo.PosicaoGrade(nome),
                   .selecionada = processo.LinhaFocada(nome),
                   .selecao = "focused",
                   .exclui = processo.GradeExcluiLinhas(nome)};
  if (processo.GradeIncluiLinhas(nome)) grade.inclusao = "Incluir";
  std::vector<fw::TnColunaGrade> visiveis;
  for (const fw::TnColunaGrade& c : processo.ColunasGrade(nome))
    if (c.visivel) visiveis.push_back(c);
  bool comMarca = false;
  for (const fw::TnColunaGrade& c : visiveis) {
    const fw::TnField& f = ds.FieldByName(c.campo);
    TnColunaGradeWeb coluna = ColunaDoTipo(c.campo, c.legenda, f.DataType(), c.formato, f.Tipo().escala);
    const bool marca = c.marcacao && !comMarca;
    comMarca = comMarca || marca;
    coluna.somenteLeitura = c.somenteLeitura;
    coluna.entrada = marca ? "tick" : c.caixa ? "check" : !c.somenteLeitura ? "text" : "";
    coluna.ordenavel = !marca;
    grade.colunas.push_back(std::move(coluna));
  }
  for (int i = 0; i < ds.RecordCount(); ++i) {
    TnLinhaGradeWeb linha{.indice = i, .rotulos = json::object(), .estilos = json::object(), .acoes = json::array()};
    for (const fw::TnColunaGrade& c : processo.ColunasGrade(nome))
      linha.valores[c.campo] = fw::ValorJSON(ds.Valor(i, ds.FieldByName(c.campo).Indice()));
    for (const fw::TnColunaGrade& c : visiveis) {
      if (const std::string cor = processo.CorCelula(nome, i, c.campo); !cor.empty()) linha.estilos[c.campo] = {{"color", cor}};
      if (const fw::TnColunaBadge* b = cartoes ? cartoes->ColunaBadge(c.campo) : nullptr)
        linha.rotulos[c.campo] = BadgeJSON(*b, linha.valores[c.campo]);
    }
    for (const std::string& a : processo.AcoesDaLinha(nome, i))
      linha.acoes.push_back({{"name", a}, {"caption", LegendaDaFerramenta(ferramentas, a)}});
    grade.linhas.push_back(std::move(linha));
  }
  // The sums and groups only where the grid shows them.
  if (const auto t = processo.TotaisGrade(nome)) {
    for (const fw::TnGrupoGrade& g : t->grupos)
      grade.grupos.push_back({.legenda = g.legenda, .linhas = g.linhas, .somas = SomasJSON(g.somas)});
    grade.gruposAbertos = t->expandido;
    grade.somas = SomasJSON(t->somas);
  }
  return GradeJSON(grade);
}

// Each shown grid, and the values, filters, tool buttons and notices beside them.
json GradesJSON(fw::ITnProcessoGrade& processo) {
  const std::vector<fw::TnDescricaoFerramenta> descritas = processo.Ferramentas();
  json grades = json::array();
  for (const std::string& grade : processo.GradesVisiveis()) grades.push_back(GradeProcessoJSON(processo, grade, descritas));
  json indicadores = json::array(), filtros = json::array(), ferramentas = json::array();
  for (const fw::TnIndicadorGrade& i : processo.Indicadores())
    indicadores.push_back({{"name", i.nome}, {"caption", i.legenda}, {"value", i.valor}, {"text", i.texto}});
  for (const fw::TnFiltroGrade& f : processo.FiltrosGrade())
    filtros.push_back({{"name", f.nome}, {"caption", f.legenda}, {"items", f.itens}, {"chosen", f.escolhido},
                       {"enabled", f.habilitado}});
  for (const fw::TnDescricaoFerramenta& f : descritas)
    ferramentas.push_back({{"name", f.nome}, {"caption", f.caption}, {"shortCut", f.atalho}, {"image", f.imagem},
                           {"hint", f.dica}, {"hidden", f.oculta}});
  return {{"grids", grades},     {"gauges", indicadores},       {"filters", filtros},
          {"tools", ferramentas}, {"notices", processo.Avisos()},
          {"widgets", CartoesJSON(dynamic_cast<const void*>(&processo))}};
}

// A grid's refusals (an unknown grid, row or item; a tool switched off) are
// the request's fault.
template <class F>
json NaGrade(fw::TnContextoHost& contexto, const json& corpo, F&& f) {
  fw::ITnProcessoGrade& processo = ProcessoGrade(InstanciaPermitida(contexto, corpo));
  try {
    f(processo);
  } catch (const std::logic_error& e) {
    throw EApiWeb(400, e.what());
  }
  return GradesJSON(processo);
}

json GradesProcesso(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [](fw::ITnProcessoGrade&) {});
}

// {"grid", "rows": [0, 2] (from 0; absent: every row), "ticked": true}
json MarcarLinhasGrade(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    std::vector<int> linhas;
    const json& rows = Membro(corpo, "rows");
    if (!rows.is_null() && !rows.is_array()) throw EApiWeb(400, "\"rows\" deve ser uma lista de linhas");
    if (rows.is_array())
      for (const json& r : rows) {
        if (!r.is_number_integer()) throw EApiWeb(400, "\"rows\" deve ser uma lista de linhas");
        linhas.push_back(r.get<int>());
      }
    const json& marcado = Membro(corpo, "ticked");
    processo.MarcarLinhas(Texto(corpo, "grid"), linhas, marcado.is_boolean() ? marcado.get<bool>() : true);
  });
}

// {"grid", "row" (from 0), "field", "text"}: the cell typed as a person types
// it; a field's refusal answers as any field error, naming the field.
json EditarCelulaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    processo.EditarCelula(Texto(corpo, "grid"), Inteiro(corpo, "row", -1), Texto(corpo, "field"),
                          Texto(corpo, "text", false));
  });
}

// {"grid", "row" (from 0)}: the row the person focused, which the process's
// form makes current when a tool asks for it.
json FocarLinhaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    processo.FocarLinha(Texto(corpo, "grid"), Inteiro(corpo, "row", -1));
  });
}

// {"grid", "values": {"FIELD": "text", ...}}: a new row typed field by field;
// a field's refusal answers as any field error, naming the field.
json IncluirLinhaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    const json& valores = Membro(corpo, "values");
    if (!valores.is_object()) throw EApiWeb(400, "\"values\" deve ser um objeto CAMPO: texto");
    std::vector<std::pair<std::string, std::string>> campos;
    for (const auto& [campo, texto] : valores.items()) {
      if (!texto.is_string()) throw EApiWeb(400, "\"values\" deve ser um objeto CAMPO: texto");
      campos.emplace_back(campo, texto.get<std::string>());
    }
    processo.IncluirLinha(Texto(corpo, "grid"), campos);
  });
}

json ExcluirLinhaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    processo.ExcluirLinha(Texto(corpo, "grid"), Inteiro(corpo, "row", -1));
  });
}

// A tool may ask to open a process with the ticked rows: the client opens its screen.
json ExecutarFerramentaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  fw::TnDM* tela = nullptr;
  json resultado = NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    tela = dynamic_cast<fw::TnDM*>(&processo);
    processo.ExecutarFerramenta(Texto(corpo, "tool"));
  });
  if (tela) resultado["openProcess"] = ProcessoPedidoJSON(*tela);
  // Or a registration beside the grid (a log the tool opens).
  if (tela) resultado["openRegistry"] = CadastroPedidoJSON(*tela);
  // A tool may set the panel's values (a card's status): the panel as it stands.
  if (auto* executavel = dynamic_cast<fw::ITnProcessoExecutavel*>(tela)) resultado["params"] = ParametrosJSON(*executavel);
  return resultado;
}

// {"grid", "row" (from 0), "tool"}: the row's own action, on that row alone.
json ExecutarAcaoDaLinhaGrade(fw::TnContextoHost& contexto, const json& corpo) {
  fw::TnDM* tela = nullptr;
  json resultado = NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    tela = dynamic_cast<fw::TnDM*>(&processo);
    processo.ExecutarAcaoDaLinha(Texto(corpo, "grid"), Inteiro(corpo, "row", -1), Texto(corpo, "tool"));
  });
  if (tela) resultado["openProcess"] = ProcessoPedidoJSON(*tela);
  return resultado;
}

json EscolherFiltroGradeWeb(fw::TnContextoHost& contexto, const json& corpo) {
  return NaGrade(contexto, corpo, [&](fw::ITnProcessoGrade& processo) {
    processo.EscolherFiltroGrade(Texto(corpo, "filter"), Inteiro(corpo, "item", -1));
  });
}

// The registry a row opens: the client opens it by its class's action.
json RegistroDaLinhaWeb(fw::TnContextoHost& contexto, const json& corpo) {
  fw::ITnProcessoGrade& processo = ProcessoGrade(InstanciaPermitida(contexto, corpo));
  std::optional<fw::TnRegistroDaLinha> registro;
  try {
    registro = processo.RegistroDaLinha(Texto(corpo, "grid"), Inteiro(corpo, "row", -1));
  } catch (const std::logic_error& e) {
    throw EApiWeb(400, e.what());
  }
  if (!registro) return {{"registry", nullptr}};
  return {{"registry", {{"class", registro->classe}, {"action", "act" + registro->classe},
                        {"name", registro->nome}, {"key", {{registro->campo, registro->valor}}}}}};
}

}  // namespace

void AdicionarOperacoesGradeProcesso(TnTabelaApi& tabela) {
  tabela.Adicionar({
      {"process.grids", GradesProcesso},
      {"process.tick", MarcarLinhasGrade},
      {"process.edit", EditarCelulaGrade},
      {"process.tool", ExecutarFerramentaGrade},
      {"process.rowTool", ExecutarAcaoDaLinhaGrade},
      {"process.focus", FocarLinhaGrade},
      {"process.deleteRow", ExcluirLinhaGrade},
      {"process.insertRow", IncluirLinhaGrade},
      {"process.gridFilter", EscolherFiltroGradeWeb},
      {"process.openRow", RegistroDaLinhaWeb},
  });
}

}  // namespace host::api
