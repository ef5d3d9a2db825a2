#include "nComandosModulo_U.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>

#include "nComandoGlobais_U.h"
#include "nComandoRun_U.h"
#include "nComandosEscrita_U.h"
#include "nComandosLeitura_U.h"
#include "nComandosSelecao_U.h"
#include "nInterlocutorTerminal_U.h"
#include "nJanelaPrincipalHost_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace host {

namespace {

// The user named by --user runs the command with its rights, as it would on
// the web (its grants; an administrator all); without the option the commands
// run as no one in particular (code 0), rights control off.
void DefinirUsuario(fw::TnExecucao& execucao) {
  const std::string nome = execucao.argumentos.Valor(kOpcaoUsuario);
  if (nome.empty()) return;
  const std::optional<TnUsuarioWeb> usuario = UsuarioDoComando(execucao.contexto.Conexao(), nome);
  if (!usuario) throw fw::EArgumentoInvalido("Usuário não encontrado: " + nome);
  execucao.contexto.DefinirUsuario(usuario->codigo, usuario->nome, usuario->administrador);
  InstalarDireitos(execucao.contexto, *usuario);
}

// Opens the database, signs the user in, installs the terminal as the
// people interface (answering from --answer first) and the host's main
// window, and applies the selection options.
void PrepararContexto(fw::TnExecucao& execucao) {
  fw::AbrirBancoExistente(execucao.argumentos, execucao.contexto);
  DefinirUsuario(execucao);
  InstalarJanelaPrincipal(execucao.contexto);
  TnInterlocutorTerminal::TnTerminal terminal{execucao.entrada, execucao.saida, execucao.erros,
                                              execucao.entradaEhTerminal, false};
  fw::DefinirInterlocutor(execucao.contexto, std::make_unique<TnInterlocutorTerminal>(
                                                 execucao.argumentos.Valores(kOpcaoResposta), terminal));
  AplicarSelecao(execucao);
}

}  // namespace

// Runs an operation and turns the module's refusals into the command line's
// answers: a field error names its field, a declined question says it
// cancelled, an unanswered question is shown with its captions, a key that
// is not the module's is a bad argument.
int ComoComandoModulo(fw::TnExecucao& execucao, const std::function<int()>& operacao) {
  try {
    PrepararContexto(execucao);
    return operacao();
  } catch (const fw::EChaveRegistro& e) {
    throw fw::EArgumentoInvalido(e.what());
  } catch (const fw::EnField& e) {
    execucao.erros << TextoErroCampo(e) << '\n';
  } catch (const fw::EnParam& e) {
    execucao.erros << e.Alias() << ": " << e.what() << '\n';
  } catch (const fw::EAbort&) {
    execucao.erros << kCanceladoPelaResposta << '\n';
  } catch (const fw::EnOperacaoCancelada& e) {
    execucao.erros << e.what() << '\n';
  } catch (const fw::EnPerguntaSemResposta& e) {
    MostrarPerguntaSemResposta(e, execucao.erros);
    return kSaidaPerguntaSemResposta;
  }
  return kSaidaFalha;
}

const std::string& NomeClasseDaLinha(const fw::TnExecucao& execucao) { return execucao.argumentos.Posicionais().front(); }

std::vector<std::string> ArgumentosAposClasse(const fw::TnExecucao& execucao) {
  const auto& p = execucao.argumentos.Posicionais();
  return {p.begin() + 1, p.end()};
}

// The user must hold the action's right with the permission the command
// needs, else it is refused as the web refuses it. A class whose action this
// host does not offer (a product module not running) is checked against the
// right it would have. Without --user the class opens as a name alone.
fw::TnDM& ClasseDaLinha(fw::TnExecucao& execucao, fw::TnPermissao permissao) {
  const fw::TnMetaClasse* classe = fw::TnRegistroClasse::Processo().Encontrar(NomeClasseDaLinha(execucao));
  if (!classe) throw fw::EArgumentoInvalido("Classe não registrada: " + NomeClasseDaLinha(execucao));
  // One whose menu action the selection's switches turned off (the actions
  // are made with the selection) is refused, whoever runs it.
  const fw::TnAction* habilitada =
      fw::ActionsDoContexto(execucao.contexto).FindAction(fw::NomeActionDaClasse(classe->Nome()));
  if (habilitada && !ActionHabilitada(execucao.contexto, *habilitada))
    throw std::runtime_error(TextoActionDesabilitada(*habilitada));
  if (!fw::VerificadorDireitos(execucao.contexto).podeExecutar)  // no --user: rights control off
    return fw::InstanciasDM(execucao.contexto).CriarDM(classe->Nome());
  const std::string nomeAction = fw::NomeActionDaClasse(classe->Nome());
  fw::TnAction* action = fw::MontarActionsDoContexto(execucao.contexto).FindAction(nomeAction);
  if (action && !fw::PodeExecutar(*action, permissao)) throw fw::EAction(TextoSemPermissao(*action, permissao));
  if (!action && classe->Fatos() && classe->Fatos()->TemAction()) {
    fw::TnAction fora(nomeAction);
    fora.SetCaption(std::string(classe->Fatos()->caption));
    fw::AplicarDireitoDaClasse(fora, *classe->Fatos());
    if (!fw::PodeExecutar(fora, permissao)) throw fw::EAction(TextoSemPermissao(fora, permissao));
  }
  return fw::InstanciasDM(execucao.contexto).CriarDM(classe->Nome(), action);
}

fw::TnDMClientDataSet& ModuloDaLinha(fw::TnExecucao& execucao, fw::TnPermissao permissao) {
  fw::TnDM& dm = ClasseDaLinha(execucao, permissao);
  auto* modulo = dynamic_cast<fw::TnDMClientDataSet*>(&dm);
  if (!modulo) throw fw::EArgumentoInvalido("A classe " + NomeClasseDaLinha(execucao) + " não é um cadastro");
  return *modulo;
}

std::string TituloDoModulo(const fw::TnDMClientDataSet& dm) {
  if (dm.Action() && !dm.Action()->Caption().empty()) return dm.Action()->Caption();
  const fw::TnFatosClasse* fatos = dm.FatosClasse();
  return fatos && !fatos->caption.empty() ? std::string(fatos->caption) : dm.NomeClasse();
}

const std::vector<std::string>& OpcoesComandoModulo() {
  static const std::vector<std::string> opcoes = {fw::kOpcaoBanco,   kOpcaoUsuario,     kOpcaoResposta,
                                                  fw::kOpcaoEmpresa, fw::kOpcaoPeriodo, fw::kOpcaoCompetDe,
                                                  fw::kOpcaoCompetAte};
  return opcoes;
}


fw::TnParesCampo ParesDaLinha(const std::vector<std::string>& textos) {
  try {
    return fw::LerParesCampo(textos);
  } catch (const std::invalid_argument& e) {
    throw fw::EArgumentoInvalido(e.what());
  }
}

fw::TnParesCampo ParesDaLista(const std::string& resto) {
  std::vector<std::string> pares;
  for (std::size_t inicio = 0;;) {
    const auto fim = resto.find(';', inicio);
    pares.push_back(resto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return ParesDaLinha(pares);
}

std::pair<std::string, std::string> NomeEResto(const std::string& texto, const char* opcao, const char* forma) {
  const auto doisPontos = texto.find(':');
  std::string nome = doisPontos == std::string::npos ? std::string() : std::string(fw::ApararEspacos(texto.substr(0, doisPontos)));
  if (nome.empty() || doisPontos + 1 >= texto.size())
    throw fw::EArgumentoInvalido(std::string("Use ") + opcao + " " + forma + ": \"" + texto + "\"");
  return {std::move(nome), texto.substr(doisPontos + 1)};
}

bool EhLinhaDe1(const std::string& linha) {
  return !linha.empty() && linha.size() <= 9 &&
         std::all_of(linha.begin(), linha.end(), [](unsigned char c) { return std::isdigit(c); }) && std::stoi(linha) >= 1;
}

void AdicionarComandosModulo(fw::TnTabelaComandos& tabela) {
  tabela.AdicionarOpcaoComum({.nome = kOpcaoUsuario, .valor = "U", .descricao = "O usuário (nome em USUARIO)"});
  tabela.AdicionarOpcaoComum({.nome = kOpcaoResposta,
                              .valor = "CAPTION",
                              .descricao = "Responde às perguntas, na ordem (repetível)",
                              .repetivel = true});
  AdicionarComandosLeitura(tabela);
  AdicionarComandosEscrita(tabela);
  AdicionarComandoRun(tabela);
  AdicionarComandoGlobais(tabela);
}

}  // namespace host
