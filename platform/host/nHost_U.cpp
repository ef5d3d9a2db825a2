#include "nHost_U.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "nCarregadorPlugins_U.h"
#include "nComandosBanco_U.h"
#include "nComandosMenu_U.h"
#include "nComandosAcao_U.h"
#include "nComandosEditorTexto_U.h"
#include "nComandosModulo_U.h"
#include "nComandosSelecao_U.h"
#include "nComandosWeb_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nLog_U.h"

#ifndef TAVIREL_VERSAO
#error "TAVIREL_VERSAO comes from the build"
#endif

namespace host {

namespace {

constexpr std::string_view kSenderHost = "tavirel";

int ComandoVersao(fw::TnExecucao& execucao) {
  execucao.saida << "tavirel " << VersaoTavirel() << '\n';
  return kSaidaSucesso;
}

int ComandoClasses(fw::TnExecucao& execucao) {
  for (const std::string& nome : fw::ClassesRegistradas()) execucao.saida << nome << '\n';
  return kSaidaSucesso;
}

// The log writes to this run's error stream and comes back as it was after.
class TnLogDaExecucao {
 public:
  TnLogDaExecucao(std::ostream& erros, bool verbose) : anterior_(fw::ConfigLogAtual()) {
    fw::TnConfigLog config = fw::ConfigLogPadrao();
    config.console = &erros;
    if (verbose) config.nivelArquivo = config.nivelConsole = fw::TnNivelLog::Debug;
    fw::ConfigurarLog(config);
  }
  ~TnLogDaExecucao() { fw::ConfigurarLog(anterior_); }
  TnLogDaExecucao(const TnLogDaExecucao&) = delete;
  TnLogDaExecucao& operator=(const TnLogDaExecucao&) = delete;

 private:
  fw::TnConfigLog anterior_;
};

// The file TAVIREL_DECLARACOES_TESTE names joins the libraries'
// declarations for one run, so that a test can plant declarations in the
// real host (a broken entry for `db check`). Never set in production.
class TnDeclaracoesDeTeste {
 public:
  TnDeclaracoesDeTeste() {
    const char* arquivo = std::getenv(kVariavelDeclaracoesTeste);
    if (!arquivo || !*arquivo) return;
    std::ifstream f(arquivo);
    if (!f) throw std::runtime_error(std::string(kVariavelDeclaracoesTeste) + ": não foi possível ler " + arquivo);
    std::stringstream texto;
    texto << f.rdbuf();
    arquivo_ = arquivo;
    texto_ = texto.str();
    registro_.emplace("teste", arquivo_, texto_);
  }

 private:
  std::string arquivo_, texto_;  // what the registration points into
  std::optional<fw::TnRegistroDeclaracoes> registro_;
};

}  // namespace

std::string VersaoTavirel() { return TAVIREL_VERSAO; }

fw::TnTabelaComandos ComandosTavirel() {
  fw::TnTabelaComandos tabela("tavirel");
  tabela.AdicionarOpcaoComum({.nome = fw::kOpcaoBanco,
                              .valor = "D",
                              .descricao = "Banco de dados: arquivo Firebird ou postgresql://...\n"
                                           "(padrão: TAVIREL_DATABASE, senão data/tavirel.fdb)"});
  tabela.Adicionar({.caminho = {"version"}, .resumo = "Mostra a versão", .executar = ComandoVersao});
  tabela.Adicionar({.caminho = {"classes"},
                    .resumo = "Lista as classes registradas pelas bibliotecas, uma por linha",
                    .carregaPlugins = true,
                    .executar = ComandoClasses});
  AdicionarComandosBanco(tabela);
  AdicionarComandosMenu(tabela);
  AdicionarOpcoesSelecao(tabela);
  AdicionarComandosModulo(tabela);
  AdicionarComandoAcao(tabela);
  AdicionarComandosEditorTexto(tabela);
  AdicionarComandosWeb(tabela);
  return tabela;
}

namespace {

void CarregarPlugins(std::optional<TnCarregadorPlugins>& plugins) {
  if (plugins) return;
  plugins.emplace(TnCarregadorPlugins::PastaPadrao());
  try {
    plugins->Carregar(TnCarregadorPlugins::Bibliotecas());
  } catch (...) {
    plugins.reset();
    throw;
  }
}

// The commands of the layers the plug-ins brought, after the table's own.
void AdicionarComandosRegistrados(fw::TnTabelaComandos& tabela, std::optional<TnCarregadorPlugins>& plugins) {
  CarregarPlugins(plugins);
  for (fw::TnComando& comando : fw::ComandosRegistrados()) tabela.Adicionar(std::move(comando));
}

}  // namespace

TnHost::TnHost(std::ostream& saida, std::ostream& erros) : TnHost(ComandosTavirel(), saida, erros) {}

TnHost::TnHost(fw::TnTabelaComandos tabela, std::ostream& saida, std::ostream& erros)
    : TnHost(std::move(tabela), saida, erros, std::cin, isatty(STDIN_FILENO) == 1) {}

TnHost::TnHost(std::ostream& saida, std::ostream& erros, std::istream& entrada)
    : TnHost(ComandosTavirel(), saida, erros, entrada, false) {}

TnHost::TnHost(fw::TnTabelaComandos tabela, std::ostream& saida, std::ostream& erros, std::istream& entrada,
               bool entradaEhTerminal)
    : tabela_(std::move(tabela)),
      saida_(saida),
      erros_(erros),
      entrada_(entrada),
      entradaEhTerminal_(entradaEhTerminal) {}

int TnHost::Executar(const std::vector<std::string>& argumentos) {
  try {
    TnLogDaExecucao log(erros_, fw::TnTabelaComandos::PedeVerbose(argumentos));
    std::optional<TnCarregadorPlugins> plugins;
    int codigo = ExecutarLinha(argumentos, plugins);
    // Failures of the shut-down were logged where they happened.
    if (plugins && !plugins->Descarregar().empty() && codigo == kSaidaSucesso) codigo = kSaidaFalha;
    return codigo;
  } catch (const std::exception& e) {
    return Falhou(e.what());
  } catch (...) {
    return Falhou("erro desconhecido");
  }
}

// What holds the plug-ins' code (the commands their layers registered, the
// user context's modules, what they throw) ends in here, before they are
// unloaded.
int TnHost::ExecutarLinha(const std::vector<std::string>& argumentos, TnPlugins& plugins) {
  try {
    fw::TnTabelaComandos tabela = tabela_;
    const fw::TnLinhaComando linha = Analisar(argumentos, tabela, plugins);
    if (linha.ajuda) {
      saida_ << (linha.comando ? tabela.Ajuda(*linha.comando) : AjudaGeral(tabela, plugins));
      return kSaidaSucesso;
    }
    return ExecutarComando(linha, tabela, plugins);
  } catch (const fw::EArgumentoInvalido& e) {  // the line, or a value the command could not take
    return ArgumentoInvalido(e.what());
  } catch (const std::exception& e) {
    return Falhou(e.what());
  } catch (...) {
    return Falhou("erro desconhecido");
  }
}

fw::TnLinhaComando TnHost::Analisar(const std::vector<std::string>& argumentos, fw::TnTabelaComandos& tabela,
                                    TnPlugins& plugins) {
  try {
    return tabela.Analisar(argumentos);
  } catch (const fw::EComandoDesconhecido&) {
    AdicionarComandosRegistrados(tabela, plugins);
    return tabela.Analisar(argumentos);
  }
}

// Help needs no library: without them it lists the table's commands only.
std::string TnHost::AjudaGeral(fw::TnTabelaComandos& tabela, TnPlugins& plugins) {
  try {
    AdicionarComandosRegistrados(tabela, plugins);
  } catch (const ECarregamentoPlugin& e) {
    fw::Logar(fw::TnNivelLog::Info, kSenderHost, std::string("Ajuda sem os comandos das bibliotecas: ") + e.what());
  }
  return tabela.Ajuda();
}

// Plug-ins outlive the user context: module instances in the context are
// built from the plug-ins' code and must end before it is unloaded.
int TnHost::ExecutarComando(const fw::TnLinhaComando& linha, const fw::TnTabelaComandos& tabela,
                            TnPlugins& plugins) {
  const fw::TnComando& comando = *linha.comando;
  if (comando.carregaPlugins) CarregarPlugins(plugins);
  std::optional<TnDeclaracoesDeTeste> declaracoesTeste;
  if (plugins) declaracoesTeste.emplace();
  fw::TnContextoHost contexto;
  fw::TnEscopoContexto escopo(contexto);
  fw::ModosHost(contexto).opcoes = fw::OpcoesHostDoAmbiente();
  fw::TnExecucao execucao{.argumentos = linha.argumentos,
                          .saida = saida_,
                          .erros = erros_,
                          .contexto = contexto,
                          .tabela = tabela,
                          .bibliotecas = plugins ? plugins->Carregadas() : std::vector<std::string>{},
                          .entrada = entrada_,
                          .entradaEhTerminal = entradaEhTerminal_};
  execucao.comoModulo = [](fw::TnExecucao& e, const std::function<int()>& operacao) {
    return ComoComandoModulo(e, operacao);
  };
  return comando.executar(execucao);
}

int TnHost::ArgumentoInvalido(const std::string& mensagem) {
  erros_ << "tavirel: " << fw::MascararSegredos(mensagem)
         << "\nUse \"tavirel --help\" para ver os comandos e as opções.\n";
  return kSaidaArgumentos;
}

int TnHost::Falhou(const std::string& mensagem) {
  const std::string texto = fw::MascararSegredos(mensagem);
  fw::Logar(fw::TnNivelLog::Info, kSenderHost, "Falhou: " + texto);
  erros_ << "tavirel: " << texto << '\n';
  return kSaidaFalha;
}

}  // namespace host
