#include "nApiGradeProcesso_U.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "nApiInstancias_U.h"
#include "nApiJsonModulo_U.h"
#include "nApiOperacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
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

// Each shown grid with its columns and rows (values and cell colours), and
// the values, filters, tool buttons and notices beside them.
json GradesJSON(fw::ITnProcessoGrade& processo) {
  json grades = json::array();
  for (const std::string& grade : processo.GradesVisiveis()) {
    const fw::TnClientDataSet& ds = processo.DadosGrade(grade);
    json colunas = json::array(), linhas = json::array();
    const auto definidas = processo.ColunasGrade(grade);
    for (const fw::TnColunaGrade& c : definidas) {
      colunas.push_back({{"field", c.campo},
                         {"caption", c.legenda},
                         {"width", c.largura},
                         {"visible", c.visivel},
                         {"readOnly", c.somenteLeitura},
                         {"tick", c.marcacao},
                         {"checkBox", c.caixa},
                         {"type", std::string(fw::NomeTipoCampo(ds.FieldByName(c.campo).DataType()))}});
      // A display format only where the process gives one.
      if (!c.formato.empty()) colunas.back()["format"] = c.formato;
    }
    for (int i = 0; i < ds.RecordCount(); ++i) {
      json valores = json::object(), cores = json::object();
      for (const fw::TnColunaGrade& c : definidas) {
        valores[c.campo] = fw::ValorJSON(ds.Valor(i, ds.FieldByName(c.campo).Indice()));
        if (const std::string cor = processo.CorCelula(grade, i, c.campo); !cor.empty()) cores[c.campo] = cor;
      }
      json acoes = json::array();
      for (const std::string& a : processo.AcoesDaLinha(grade, i)) acoes.push_back(a);
      linhas.push_back({{"values", valores}, {"colors", cores}, {"actions", acoes}});
    }
    json descricao = {{"name", grade},
                      {"caption", processo.LegendaGrade(grade)},
                      {"position", processo.PosicaoGrade(grade)},
                      {"focused", processo.LinhaFocada(grade)},
                      {"deletable", processo.GradeExcluiLinhas(grade)},
                      {"insertable", processo.GradeIncluiLinhas(grade)},
                      {"columns", colunas},
                      {"rows", linhas}};
    // The sums and groups only where the grid shows them.
    if (const auto t = processo.TotaisGrade(grade)) {
      auto somas = [](const std::vector<std::pair<std::string, std::string>>& valores) {
        json s = json::object();
        for (const auto& [campo, valor] : valores) s[campo] = valor;
        return s;
      };
      json grupos = json::array();
      for (const fw::TnGrupoGrade& g : t->grupos)
        grupos.push_back({{"caption", g.legenda}, {"rows", g.linhas}, {"sums", somas(g.somas)}});
      descricao["totals"] = {{"groups", grupos}, {"sums", somas(t->somas)}, {"expanded", t->expandido}};
    }
    grades.push_back(std::move(descricao));
  }
  json indicadores = json::array(), filtros = json::array(), ferramentas = json::array();
  for (const fw::TnIndicadorGrade& i : processo.Indicadores())
    indicadores.push_back({{"name", i.nome}, {"caption", i.legenda}, {"value", i.valor}, {"text", i.texto}});
  for (const fw::TnFiltroGrade& f : processo.FiltrosGrade())
    filtros.push_back({{"name", f.nome}, {"caption", f.legenda}, {"items", f.itens}, {"chosen", f.escolhido},
                       {"enabled", f.habilitado}});
  for (const fw::TnDescricaoFerramenta& f : processo.Ferramentas())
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
