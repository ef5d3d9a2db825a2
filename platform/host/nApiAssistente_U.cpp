#include "nApiAssistente_U.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "nApiInstancias_U.h"
#include "nApiJsonGrade_U.h"
#include "nApiJsonModulo_U.h"
#include "nApiOperacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nPerguntaFechar_U.h"
#include "platform/framework/modules/nProcessoWizard_U.h"
#include "platform/framework/values/nValorJSON_U.h"

namespace host::api {

using nlohmann::json;

namespace {

// The id of the page's embedded form, made once and kept while it lives.
std::string InstanciaDoFormulario(fw::TnContextoHost& contexto, const TnInstanciaWeb& processo,
                                  fw::TnDMClientDataSet& dm) {
  auto& porId = contexto.Servico<TnInstanciasWeb>().porId;
  for (const auto& [id, instancia] : porId)
    if (instancia.dm == &dm && AindaAberta(contexto, instancia)) return id;
  ExigirVagaDeInstancia(contexto);
  return GuardarInstancia(contexto, {.dm = &dm, .action = processo.action, .titulo = processo.titulo, .doWizard = true});
}

// The page's grid: its visible fields as columns, typed as text where the
// page edits its cells, selected only on the page.
json GradeWizardJSON(const fw::TnClientDataSet& ds, const fw::TnEdicaoGradeWizard& edicao) {
  TnGradeWeb grade{.selecao = "local", .exclui = edicao.excluir};
  if (edicao.inserir) grade.inclusao = "Inserir";
  for (int c = 0; c < ds.FieldCount(); ++c) {
    const fw::TnField& f = ds.Fields(c);
    if (!f.Visible) continue;
    TnColunaGradeWeb coluna = ColunaDoTipo(f.Nome(), f.Rotulo(), f.DataType(), f.DisplayFormat, f.Tipo().escala);
    coluna.somenteLeitura = f.ReadOnly || ds.ReadOnly;
    coluna.entrada = edicao.alterar && !coluna.somenteLeitura ? "text" : "";
    coluna.ordenavel = true;
    grade.colunas.push_back(std::move(coluna));
  }
  for (int i = 0; i < ds.RecordCount(); ++i) {
    TnLinhaGradeWeb linha{.indice = i};
    for (int c = 0; c < ds.FieldCount(); ++c)
      if (ds.Fields(c).Visible) linha.valores[ds.Fields(c).Nome()] = fw::ValorJSON(ds.Valor(i, c));
    grade.linhas.push_back(std::move(linha));
  }
  return GradeJSON(grade);
}

json ConteudoWizardJSON(fw::TnContextoHost& contexto, const TnInstanciaWeb& processo,
                        const fw::TnVistaPaginaWizard& pagina) {
  switch (pagina.conteudo) {
    case fw::TnConteudoPagina::Formulario: {
      const std::string id = InstanciaDoFormulario(contexto, processo, *pagina.formulario);
      return {{"kind", "form"}, {"module", DescreverModulo(id, *pagina.formulario, pagina.titulo)}};
    }
    case fw::TnConteudoPagina::Grade: {
      return {{"kind", "grid"}, {"grid", GradeWizardJSON(*pagina.grade, pagina.edicaoGrade)}};
    }
    case fw::TnConteudoPagina::Relatorio:
      return {{"kind", "report"}, {"report", pagina.relatorio}};
    case fw::TnConteudoPagina::Texto:
      return {{"kind", "text"}, {"text", pagina.texto.texto}, {"color", pagina.texto.cor},
              {"bold", pagina.texto.negrito}, {"size", pagina.texto.tamanho}};
    case fw::TnConteudoPagina::Resumo: {
      json linhas = json::array();
      for (const fw::TnLinhaResumo& l : pagina.resumo)
        linhas.push_back({{"text", l.texto}, {"color", fw::NomeCorResumo(l.cor)}, {"bold", l.negrito},
                          {"font", l.fonte}, {"size", l.tamanho}, {"error", l.EhErro()}, {"failure", l.falha}});
      return {{"kind", "summary"}, {"lines", linhas}};
    }
    case fw::TnConteudoPagina::Nenhum:
      break;
  }
  return {{"kind", "none"}};
}

}  // namespace

json WizardJSON(fw::TnContextoHost& contexto, const TnInstanciaWeb& processo, fw::ITnWizard& wizard) {
  const fw::TnVistaPaginaWizard pagina = wizard.VistaAtual();
  json botoes = json::array();
  for (const fw::TnEstadoBotaoWizard& b : pagina.botoes)
    botoes.push_back({{"name", fw::NomeBotaoWizard(b.botao)}, {"caption", b.caption}, {"visible", b.visivel},
                      {"enabled", b.habilitado}});
  json caixas = json::array();
  for (const fw::TnCaixaWizard& c : pagina.caixas)
    caixas.push_back({{"caption", c.caption}, {"checked", c.marcada}, {"color", c.cor}, {"bold", c.negrito}});
  return {{"pages", wizard.CaptionsPaginas()},
          {"current", pagina.indice},
          {"ended", wizard.Terminado()},
          {"caption", pagina.caption},
          {"title", pagina.titulo},
          {"subtitle", pagina.subtitulo},
          {"content", pagina.indice < 0 ? json{{"kind", "none"}} : ConteudoWizardJSON(contexto, processo, pagina)},
          {"checks", caixas},
          {"buttons", botoes}};
}
namespace {

fw::ITnWizard* WizardDoProcesso(TnInstanciaWeb& instancia) {
  auto* p = dynamic_cast<fw::ITnProcessoWizard*>(instancia.dm);
  if (!p) throw EApiWeb(400, "O processo não tem assistente");
  return p->WizardAtivo();
}

json WizardProcesso(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::ITnWizard* wizard = WizardDoProcesso(instancia);
  return {{"wizard", wizard ? WizardJSON(contexto, instancia, *wizard) : json(nullptr)}};
}

// {"button": "next" ...}: pressed on the page the server holds; a button the
// page does not offer now is refused (409); a page's stop answers "moved"
// false, its failure as any error, the page kept either way.
json BotaoWizard(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  const std::string nome = Texto(corpo, "button");
  const std::optional<fw::TnBotaoWizard> botao = fw::BotaoWizardDoNome(nome);
  if (!botao) throw EApiWeb(400, "Botão desconhecido: " + nome);
  fw::ITnWizard* wizard = WizardDoProcesso(instancia);
  if (!wizard) throw EApiWeb(409, "O assistente não está aberto: execute o processo");
  bool seguiu = false;
  try {
    seguiu = wizard->Pressionar(*botao);
  } catch (const fw::EWizard& e) {
    throw EApiWeb(409, e.what());
  }
  // Finish may have freed the wizard.
  wizard = WizardDoProcesso(instancia);
  return {{"moved", seguiu}, {"wizard", wizard ? WizardJSON(contexto, instancia, *wizard) : json(nullptr)}};
}

// The page's grid (or check box) worked as a person works it: {"done"} false
// when the dataset set the change aside silently (a row already listed, a
// declined delete question), and the wizard as it stands. A grid that does
// not take the change now, or a check box not there, is refused (409); a
// field's refusal answers as any field error, the row left as it was.
template <class F>
json NaPaginaWizard(fw::TnContextoHost& contexto, const json& corpo, F&& f) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  fw::ITnWizard* wizard = WizardDoProcesso(instancia);
  if (!wizard) throw EApiWeb(409, "O assistente não está aberto: execute o processo");
  bool feito = false;
  try {
    feito = f(*wizard);
  } catch (const fw::EWizard& e) {
    throw EApiWeb(409, e.what());
  } catch (const std::out_of_range& e) {
    throw EApiWeb(404, e.what());
  } catch (const std::logic_error& e) {
    throw EApiWeb(409, e.what());
  }
  return {{"done", feito}, {"wizard", WizardJSON(contexto, instancia, *wizard)}};
}

// {"values": [{"field","text"}] in the order typed, or {FIELD: text}}.
json InserirLinhaWizard(fw::TnContextoHost& contexto, const json& corpo) {
  std::vector<std::pair<std::string, std::string>> valores;
  const json& lista = Membro(corpo, "values");
  constexpr const char* kForma = "\"values\" deve ser uma lista de {\"field\",\"text\"}";
  if (lista.is_array()) {
    for (const json& v : lista) {
      if (!v.is_object()) throw EApiWeb(400, kForma);
      valores.emplace_back(Texto(v, "field"), Texto(v, "text", false));
    }
  } else if (lista.is_object()) {
    for (const auto& [campo, texto] : lista.items())
      valores.emplace_back(campo, texto.is_string() ? texto.get<std::string>() : texto.is_null() ? "" : texto.dump());
  } else {
    throw EApiWeb(400, kForma);
  }
  return NaPaginaWizard(contexto, corpo, [&](fw::ITnWizard& w) { return w.InserirLinhaGrade(valores); });
}

// {"row" (from 0), "field", "text"}
json EditarCelulaWizard(fw::TnContextoHost& contexto, const json& corpo) {
  return NaPaginaWizard(contexto, corpo, [&](fw::ITnWizard& w) {
    return w.EditarCelulaGrade(Inteiro(corpo, "row", -1), Texto(corpo, "field"), Texto(corpo, "text", false));
  });
}

// {"row" (from 0)}: the process's before-delete question comes as any question.
json ExcluirLinhaWizard(fw::TnContextoHost& contexto, const json& corpo) {
  return NaPaginaWizard(contexto, corpo,
                       [&](fw::ITnWizard& w) { return w.ExcluirLinhaGrade(Inteiro(corpo, "row", -1)); });
}

// {"check": caption, "checked": true|false}: a check box of the current page
// ticked or cleared, as a person clicks it; what it decides the page's work
// reads when it runs.
json MarcarCaixaWizard(fw::TnContextoHost& contexto, const json& corpo) {
  const std::string caption = Texto(corpo, "check");
  const json& marcada = Membro(corpo, "checked");
  if (!marcada.is_boolean()) throw EApiWeb(400, "\"checked\" deve ser true ou false");
  return NaPaginaWizard(contexto, corpo, [&](fw::ITnWizard& w) {
    w.MarcarCaixa(w.VistaAtual().indice, caption, marcada.get<bool>());
    return true;
  });
}

// Before the client closes a process or a registry: its close question (a
// wizard not finished asks whether to drop what it holds, a registry screen
// its own); {"close"} false keeps it.
json PerguntaFechar(fw::TnContextoHost& contexto, const json& corpo) {
  TnInstanciaWeb& instancia = InstanciaPermitida(contexto, corpo);
  if (auto* p = dynamic_cast<fw::ITnProcessoWizard*>(instancia.dm)) return {{"close", p->FormCloseQuery()}};
  auto* registro = dynamic_cast<fw::ITnPerguntaFechar*>(instancia.dm);
  return {{"close", !registro || registro->FormCloseQuery()}};
}


}  // namespace

void AdicionarOperacoesAssistente(TnTabelaApi& tabela) {
  tabela.Adicionar({
      {"process.wizard", WizardProcesso},
      {"process.wizardButton", BotaoWizard},
      {"process.wizardInsert", InserirLinhaWizard},
      {"process.wizardEditCell", EditarCelulaWizard},
      {"process.wizardDelete", ExcluirLinhaWizard},
      {"process.wizardCheck", MarcarCaixaWizard},
      {"process.closeQuery", PerguntaFechar},
  });
}

}  // namespace host::api
