#include "nHost_U.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "nCarregadorPlugins_U.h"
#include "nComandosBanco_U.h"
#include "nComandosCalculo_U.h"
#include "nComandosMenu_U.h"
#include "nComandosModulo_U.h"
#include "nComandosCertificado_U.h"
#include "nComandosESocial_U.h"
#include "nComandosESocialXml_U.h"
#include "nComandosWeb_U.h"
#include "nComandosSelecao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

#ifndef TAVIREL_VERSAO
#error "TAVIREL_VERSAO comes from the build"
#endif

namespace host {

namespace {

constexpr std::string_view kSender = "tavirel";

int ComandoVersao(TnExecucao& execucao) {
  execucao.saida << "tavirel " << VersaoTavirel() << '\n';
  return kSaidaSucesso;
}

int ComandoClasses(TnExecucao& execucao) {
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

TnTabelaComandos ComandosTavirel() {
  TnTabelaComandos tabela("tavirel");
  tabela.AdicionarOpcaoComum({.nome = kOpcaoBanco,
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
  AdicionarComandosWeb(tabela);
  AdicionarComandosESocial(tabela);
  AdicionarComandosESocialXml(tabela);
  AdicionarComandosCertificado(tabela);
  AdicionarComandosCalculo(tabela);
  return tabela;
}

TnHost::TnHost(std::ostream& saida, std::ostream& erros) : TnHost(ComandosTavirel(), saida, erros) {}

TnHost::TnHost(TnTabelaComandos tabela, std::ostream& saida, std::ostream& erros)
    : tabela_(std::move(tabela)), saida_(saida), erros_(erros) {}

int TnHost::Executar(const std::vector<std::string>& argumentos) {
  try {
    TnLinhaComando linha;
    try {
      linha = tabela_.Analisar(argumentos);
    } catch (const EArgumentoInvalido& e) {
      return ArgumentoInvalido(e.what());
    }
    if (linha.ajuda) {
      saida_ << (linha.comando ? tabela_.Ajuda(*linha.comando) : tabela_.Ajuda());
      return kSaidaSucesso;
    }
    TnLogDaExecucao log(erros_, linha.verbose);
    try {
      return ExecutarComando(linha);
    } catch (const EArgumentoInvalido& e) {  // a value the command could not take
      return ArgumentoInvalido(e.what());
    } catch (const std::exception& e) {
      return Falhou(e.what());
    }
  } catch (const std::exception& e) {
    return Falhou(e.what());
  } catch (...) {
    return Falhou("erro desconhecido");
  }
}

// Plug-ins outlive the user context: module instances in the context are
// built from the plug-ins' code and must end before it is unloaded.
int TnHost::ExecutarComando(const TnLinhaComando& linha) {
  const TnComando& comando = *linha.comando;
  std::optional<TnCarregadorPlugins> plugins;
  if (comando.carregaPlugins) {
    plugins.emplace(TnCarregadorPlugins::PastaPadrao());
    plugins->Carregar(TnCarregadorPlugins::Bibliotecas());
  }
  std::optional<TnDeclaracoesDeTeste> declaracoesTeste;
  if (comando.carregaPlugins) declaracoesTeste.emplace();
  int codigo = kSaidaSucesso;
  {
    fw::TnContextoHost contexto;
    fw::TnEscopoContexto escopo(contexto);
    fw::ModosHost(contexto).opcoes = fw::OpcoesHostDoAmbiente();
    TnExecucao execucao{linha.argumentos, saida_, erros_, contexto, tabela_, plugins ? &*plugins : nullptr};
    codigo = comando.executar(execucao);
  }
  // Failures of the shut-down were logged where they happened.
  if (plugins && !plugins->Descarregar().empty() && codigo == kSaidaSucesso) codigo = kSaidaFalha;
  return codigo;
}

int TnHost::ArgumentoInvalido(const std::string& mensagem) {
  erros_ << "tavirel: " << fw::MascararSegredos(mensagem)
         << "\nUse \"tavirel --help\" para ver os comandos e as opções.\n";
  return kSaidaArgumentos;
}

int TnHost::Falhou(const std::string& mensagem) {
  const std::string texto = fw::MascararSegredos(mensagem);
  fw::Logar(fw::TnNivelLog::Info, kSender, "Falhou: " + texto);
  erros_ << "tavirel: " << texto << '\n';
  return kSaidaFalha;
}

}  // namespace host
