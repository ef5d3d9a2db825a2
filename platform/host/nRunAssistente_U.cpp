#include "nRunAssistente_U.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "nComandosModulo_U.h"
#include "nHost_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nProcessoWizard_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoPressionar = "--press";
constexpr const char* kOpcaoIncluirNaPagina = "--wizard-add";
constexpr const char* kOpcaoExcluirNaPagina = "--wizard-delete";

// A summary line as the terminal prints it: an error marked.
void EscreverResumo(const std::vector<fw::TnLinhaResumo>& resumo, std::ostream& saida) {
  for (const fw::TnLinhaResumo& linha : resumo) saida << (linha.EhErro() ? "  [erro] " : "  ") << linha.texto << '\n';
}

// The button that takes the page on: Next, else Finish.
std::optional<fw::TnBotaoWizard> BotaoQueSegue(const fw::TnVistaPaginaWizard& pagina) {
  for (fw::TnBotaoWizard b : {fw::TnBotaoWizard::Next, fw::TnBotaoWizard::Finish})
    for (const fw::TnEstadoBotaoWizard& estado : pagina.botoes)
      if (estado.botao == b && estado.visivel && estado.habilitado) return b;
  return std::nullopt;
}

// PAGE=BUTTON: the page's caption and the button pressed there before its Next.
struct TnPressao {
  std::string pagina;
  fw::TnBotaoWizard botao;
  bool feita = false;
};

std::vector<TnPressao> Pressoes(fw::TnExecucao& execucao) {
  std::vector<TnPressao> pressoes;
  for (const std::string& texto : execucao.argumentos.Valores(kOpcaoPressionar)) {
    const auto igual = texto.rfind('=');
    const auto botao = igual == std::string::npos ? std::nullopt : fw::BotaoWizardDoNome(texto.substr(igual + 1));
    if (!botao) throw fw::EArgumentoInvalido("Use --press PÁGINA=start|last|back|next|finish: " + texto);
    pressoes.push_back({texto.substr(0, igual), *botao});
  }
  return pressoes;
}

// A page's button pressed; a failure of the page's own (not a field's, a
// question's or a cancel, which the command answers as always) is told with
// the page's caption and answers false.
bool PressionarNaPagina(fw::TnExecucao& execucao, fw::ITnWizard& wizard, fw::TnBotaoWizard botao,
                        const std::string& pagina, bool* seguiu = nullptr) {
  try {
    const bool moveu = wizard.Pressionar(botao);
    if (seguiu) *seguiu = moveu;
    return true;
  } catch (const fw::EnField&) {
    throw;
  } catch (const fw::EnParam&) {
    throw;
  } catch (const fw::EAbort&) {
    throw;
  } catch (const fw::EnPerguntaSemResposta&) {
    throw;
  } catch (const fw::EnOperacaoCancelada&) {
    throw;
  } catch (const std::exception& e) {
    execucao.erros << pagina << ": " << e.what() << '\n';
    return false;
  }
}

// The rows a page's grid gets before its Next: PAGE:FIELD=VALUE[;FIELD=VALUE]
// adds a row typed field by field; PAGE:ROW (from 1, as the page shows its
// grid when reached) deletes one.
struct TnLinhaNaPagina {
  std::string pagina;
  fw::TnParesCampo valores = {};  // a row to add
  int linha = -1;                 // a row to delete, from 0
  bool feita = false;
};


std::vector<TnLinhaNaPagina> LinhasNasPaginas(fw::TnExecucao& execucao) {
  std::vector<TnLinhaNaPagina> linhas;
  for (const std::string& texto : execucao.argumentos.Valores(kOpcaoExcluirNaPagina)) {
    auto [pagina, resto] = NomeEResto(texto, kOpcaoExcluirNaPagina, "PÁGINA:LINHA (a linha de 1)");
    const std::string numero(fw::ApararEspacos(resto));
    if (!EhLinhaDe1(numero)) throw fw::EArgumentoInvalido(std::string("Use ") + kOpcaoExcluirNaPagina + " PÁGINA:LINHA (a linha de 1): \"" + texto + "\"");
    linhas.push_back({.pagina = std::move(pagina), .linha = std::stoi(numero) - 1});
  }
  for (const std::string& texto : execucao.argumentos.Valores(kOpcaoIncluirNaPagina)) {
    auto [pagina, resto] = NomeEResto(texto, kOpcaoIncluirNaPagina, "PÁGINA:CAMPO=VALOR[;CAMPO=VALOR]");
    linhas.push_back({.pagina = std::move(pagina), .valores = ParesDaLista(resto)});
  }
  return linhas;
}

// The page's deletions, the last row first so that each number is the row
// as the page showed it, then its additions in order. A row the grid sets
// aside silently (already listed) or a delete declined is told and the run
// goes on; a refusal passes as the field's message.
void AplicarLinhasNaPagina(fw::TnExecucao& execucao, fw::ITnWizard& wizard, const std::string& pagina,
                           std::vector<TnLinhaNaPagina>& linhas) {
  std::vector<TnLinhaNaPagina*> daPagina;
  for (TnLinhaNaPagina& l : linhas)
    if (!l.feita && fw::IguaisSemCaixa(l.pagina, pagina)) daPagina.push_back(&l);
  std::stable_sort(daPagina.begin(), daPagina.end(), [](const TnLinhaNaPagina* a, const TnLinhaNaPagina* b) {
    return a->linha > b->linha;  // deletions, last row first; additions (-1) after
  });
  for (TnLinhaNaPagina* l : daPagina) {
    l->feita = true;
    try {
      if (l->linha >= 0) {
        if (!wizard.ExcluirLinhaGrade(l->linha))
          execucao.saida << pagina << ": linha " << l->linha + 1 << " não excluída\n";
      } else if (!wizard.InserirLinhaGrade(l->valores)) {
        execucao.saida << pagina << ": linha não incluída (já está na grade)\n";
      }
    } catch (const fw::EWizard& e) {
      throw fw::EArgumentoInvalido(e.what());
    } catch (const std::out_of_range& e) {
      throw fw::EArgumentoInvalido(e.what());
    } catch (const std::invalid_argument& e) {
      throw fw::EArgumentoInvalido(e.what());
    } catch (const std::logic_error& e) {
      throw fw::EnField(l->valores.empty() ? std::string() : l->valores.front().first, e.what());
    }
  }
}

// The --set values that name a page's check box (not a field of the form)
// set that box as the walk starts, so that its page's work finds it so when
// the walk reaches it; the others are the form's, returned in order.
fw::TnParesCampo MarcarCaixasDoWizard(fw::ITnWizard& wizard, const fw::TnParesCampo& valores) {
  fw::TnParesCampo campos;
  for (const auto& [nome, texto] : valores) {
    const int pagina = wizard.PaginaDaCaixa(nome);
    if (pagina < 0) {
      campos.emplace_back(nome, texto);
      continue;
    }
    const std::optional<bool> marcada = fw::LerSimNao(texto);
    if (!marcada)
      throw fw::EArgumentoInvalido("A caixa " + nome + " do assistente: " + fw::kTextoEntradaNaoSimNao + " (\"" +
                                   texto + "\")");
    wizard.MarcarCaixa(pagina, nome, *marcada);
  }
  return campos;
}

}  // namespace

int PercorrerWizard(fw::TnExecucao& execucao, fw::ITnProcessoWizard& processo) {
  fw::TnParesCampo valores = ParesDaLinha(execucao.argumentos.Valores(kOpcaoSet));
  if (fw::ITnWizard* wizard = processo.WizardAtivo()) valores = MarcarCaixasDoWizard(*wizard, valores);
  std::vector<TnPressao> pressoes = Pressoes(execucao);
  std::vector<TnLinhaNaPagina> linhasNasPaginas = LinhasNasPaginas(execucao);
  bool digitados = valores.empty();
  bool falhou = false;
  while (fw::ITnWizard* wizard = processo.WizardAtivo()) {
    if (wizard->Terminado()) break;
    const fw::TnVistaPaginaWizard pagina = wizard->VistaAtual();
    if (pagina.indice < 0) break;
    execucao.saida << "Página " << pagina.indice + 1 << ": " << pagina.caption << " - " << pagina.titulo << '\n';
    if (pagina.conteudo == fw::TnConteudoPagina::Texto && !pagina.texto.texto.empty())
      execucao.saida << "  " << pagina.texto.texto << '\n';
    for (const fw::TnCaixaWizard& caixa : pagina.caixas)
      execucao.saida << "  [" << (caixa.marcada ? 'x' : ' ') << "] " << caixa.caption << '\n';
    AplicarLinhasNaPagina(execucao, *wizard, pagina.caption, linhasNasPaginas);
    // The buttons asked for on this page, each once; one that moves the
    // wizard goes on from where it led.
    const auto pressao = std::find_if(pressoes.begin(), pressoes.end(), [&](const TnPressao& p) {
      return !p.feita && fw::IguaisSemCaixa(p.pagina, pagina.caption);
    });
    if (pressao != pressoes.end()) {
      pressao->feita = true;
      if (!PressionarNaPagina(execucao, *wizard, pressao->botao, pagina.caption)) return kSaidaFalha;
      continue;
    }
    if (pagina.formulario && !digitados) {
      for (const auto& [nome, texto] : valores)
        if (!pagina.formulario->nClientDataSet().FindField(nome) && !fw::TemEntradaLivre(*pagina.formulario, nome))
          throw fw::EArgumentoInvalido("O cadastro da página " + pagina.caption + " não tem o campo " + nome);
      for (const auto& [nome, texto] : valores) fw::DigitarCampo(*pagina.formulario, nome, texto);
      digitados = true;
    }
    EscreverResumo(pagina.resumo, execucao.saida);
    for (const fw::TnLinhaResumo& linha : pagina.resumo) falhou = falhou || linha.falha;
    const std::optional<fw::TnBotaoWizard> botao = BotaoQueSegue(pagina);
    if (!botao) {
      execucao.erros << "O assistente não segue da página " << pagina.caption << '\n';
      return kSaidaFalha;
    }
    bool seguiu = false;
    if (!PressionarNaPagina(execucao, *wizard, *botao, pagina.caption, &seguiu)) return kSaidaFalha;
    if (!seguiu) {
      execucao.erros << "O assistente parou na página " << pagina.caption << '\n';
      return kSaidaFalha;
    }
    if (*botao == fw::TnBotaoWizard::Finish) break;
  }
  if (!digitados) {
    execucao.erros << "Nenhuma página do assistente tem um cadastro para --set\n";
    return kSaidaFalha;
  }
  for (const TnPressao& p : pressoes)
    if (!p.feita) {
      execucao.erros << "O assistente não passou pela página " << p.pagina << '\n';
      return kSaidaFalha;
    }
  for (const TnLinhaNaPagina& l : linhasNasPaginas)
    if (!l.feita) {
      execucao.erros << "O assistente não passou pela página " << l.pagina << '\n';
      return kSaidaFalha;
    }
  if (falhou) {
    execucao.erros << "Assistente concluído com erros\n";
    return kSaidaFalha;
  }
  execucao.saida << "Assistente concluído\n";
  return kSaidaSucesso;
}

bool TemOpcaoDeWizard(const fw::TnExecucao& execucao) {
  return execucao.argumentos.Tem(kOpcaoSet) || execucao.argumentos.Tem(kOpcaoIncluirNaPagina) ||
         execucao.argumentos.Tem(kOpcaoExcluirNaPagina);
}

std::vector<fw::TnOpcao> OpcoesAssistenteRun() {
  return {{.nome = kOpcaoSet,
           .valor = "NAME=VALUE",
           .descricao = "Campo do cadastro de uma página do assistente, ou caixa de uma página "
                        "(1 marcada, 0 desmarcada) (repetível)",
           .repetivel = true},
          {.nome = kOpcaoPressionar,
           .valor = "PAGE=BUTTON",
           .descricao = "Botão do assistente pressionado na página antes de seu Avançar (repetível)",
           .repetivel = true},
          {.nome = kOpcaoIncluirNaPagina,
           .valor = "PAGE:FIELD=VALUE[;FIELD=VALUE]",
           .descricao = "Inclui uma linha na grade da página antes de seu Avançar (repetível)",
           .repetivel = true},
          {.nome = kOpcaoExcluirNaPagina,
           .valor = "PAGE:ROW",
           .descricao = "Exclui a linha (de 1) da grade da página antes de seu Avançar (repetível)",
           .repetivel = true}};
}

}  // namespace host
