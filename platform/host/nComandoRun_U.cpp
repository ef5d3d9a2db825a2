/*
 * Runs one process class from the command line, with no screen, and registers that as the `run`
 * command. ComandoRun finds the module, counts the files and pages already offered in the context,
 * runs the process, and then delivers what was offered past those counts. After a completed run,
 * the same object is probed with dynamic_cast for the optional interfaces, and each one found adds
 * its own step: menu, navigation area, trees, grids, wizard. A count has to be taken before the
 * step whose offers it delimits, or those offers would be missed.
 */
#include "nComandoRun_U.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "nComandosModulo_U.h"
#include "nHost_U.h"
#include "nMemosProcesso_U.h"
#include "nRunAreaNavegacao_U.h"
#include "nRunAssistente_U.h"
#include "nRunGrades_U.h"
#include "nSaidaModulo_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nAreaNavegacao_U.h"
#include "platform/framework/modules/nArvoresTela_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nMenuTela_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nProcessoGrade_U.h"
#include "platform/framework/modules/nProcessoWizard_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nArquivoProtegido_U.h"

namespace host {

namespace {

constexpr const char* kOpcaoParam = "--param";
constexpr const char* kOpcaoArquivos = "--files";
constexpr const char* kOpcaoSobrescrever = "--overwrite";
constexpr const char* kOpcaoMenu = "--menu";
constexpr const char* kOpcaoServicoTarefas = "--job-service";

// The pages the run offered, one line each, for the operator to open.
void EscreverEnderecosOferecidos(fw::TnExecucao& execucao, std::uint64_t antes) {
  // `antes` is the count taken before the run, so pages offered earlier in the same context are
  // not printed again.
  for (const fw::TnEnderecoOferecido& e : fw::EnderecosOferecidos(execucao.contexto).OferecidosApos(antes))
    execucao.saida << "Página oferecida: " << e.titulo << ": " << e.endereco << '\n';
}

// The files the run offered: saved in the folder the operator named (under
// their safe bare names), else only listed. A file already there is kept
// unless --overwrite says otherwise, and then nothing is written at all; a
// symbolic link there is never written through.
void EntregarArquivos(fw::TnExecucao& execucao, std::uint64_t antes) {
  const fw::TnArquivosOferecidos& arquivos = fw::ArquivosOferecidos(execucao.contexto);
  const auto oferecidos = arquivos.OferecidosApos(antes);
  if (!execucao.argumentos.Tem(kOpcaoArquivos)) {
    for (const fw::TnArquivoOferecido& oferecido : oferecidos)
      execucao.saida << "Arquivo oferecido: " << oferecido.nome << " (" << oferecido.tamanho
                     << " bytes); use " << kOpcaoArquivos << " PASTA para gravá-lo\n";
    // Returning here comes before kOpcaoSobrescrever is looked at, so without a folder the
    // overwrite option makes no difference to this function.
    return;
  }
  const std::filesystem::path pasta = execucao.argumentos.Valor(kOpcaoArquivos);
  // The whole list is checked before the first write: if the third of three names is taken, the
  // first two are not written either. symlink_status looks at the entry itself and not at its
  // target, so even a link pointing nowhere counts as a file already there.
  if (!execucao.argumentos.Tem(kOpcaoSobrescrever))
    for (const fw::TnArquivoOferecido& oferecido : oferecidos)
      if (std::filesystem::exists(std::filesystem::symlink_status(pasta / oferecido.nome)))
        throw std::runtime_error("O arquivo já existe: " + (pasta / oferecido.nome).string() + " (use " +
                                 kOpcaoSobrescrever + " para substituí-lo)");
  for (const fw::TnArquivoOferecido& oferecido : oferecidos) {
    fw::TnArquivoOferecido arquivo;
    // The list gives the id, name and size, while the content comes from this lookup. An id it
    // does not find is passed over and the remaining files are still written.
    if (!arquivos.Buscar(oferecido.id, arquivo)) continue;
    // Inside the loop, so a run that offers nothing leaves no empty folder behind; on a folder
    // that exists the call does nothing.
    std::filesystem::create_directories(pasta);
    const std::filesystem::path caminho = pasta / arquivo.nome;
    // Created anew with mode 0600, never through a link planted in the folder.
    if (execucao.argumentos.Tem(kOpcaoSobrescrever))
      fw::SubstituirArquivo(caminho, arquivo.conteudo);
    else
      fw::GravarArquivoNovo(caminho, arquivo.conteudo);
    execucao.saida << "Arquivo gravado: " << caminho.string() << '\n';
  }
}

// Mistakes in the command line are thrown as EArgumentoInvalido. A declined question or a menu
// entry that fails returns kSaidaFalha, and an active wizard's walk supplies the exit code itself.
int ComandoRun(fw::TnExecucao& execucao) {
  return ComoComandoModulo(execucao, [&] {
    const fw::TnParesCampo parametros = ParesDaLinha(execucao.argumentos.Valores(kOpcaoParam));
    // Set before ClasseDaLinha, so the mode is already in the context when the module is obtained
    // and run.
    if (execucao.argumentos.Tem(kOpcaoServicoTarefas)) fw::ModosHost(execucao.contexto).executorVorn = true;
    fw::TnDM& dm = ClasseDaLinha(execucao, fw::TnPermissao::Ler);
    if (!dynamic_cast<fw::ITnProcessoExecutavel*>(&dm))
      throw fw::EArgumentoInvalido("A classe " + NomeClasseDaLinha(execucao) + " não é um processo");
    // Refused before the process runs. A class that has the interface but builds no wizard can
    // only be told afterwards, by the check at the end.
    if (TemOpcaoDeWizard(execucao) && !dynamic_cast<fw::ITnProcessoWizard*>(&dm))
      throw fw::EArgumentoInvalido(kSetSemWizard);
    const auto antes = fw::ArquivosOferecidos(execucao.contexto).Contagem();
    const auto enderecosAntes = fw::EnderecosOferecidos(execucao.contexto).Contagem();
    const auto& executavel = dynamic_cast<const fw::ITnProcessoExecutavel&>(dm);
    // Taken before the run because MemosAlterados compares against these texts; taken later,
    // nothing would look changed. The reference cast above cannot fail, since the class was
    // already tested for this interface.
    const TnTextosMemos memos = TextosDosMemos(executavel);
    const bool concluido = fw::ExecutarProcesso(dm, parametros);
    // Delivered before `concluido` is tested, so files and pages offered ahead of a declined
    // question still reach the operator.
    EntregarArquivos(execucao, antes);
    EscreverEnderecosOferecidos(execucao, enderecosAntes);
    if (!concluido) {
      execucao.erros << kCanceladoPelaResposta << '\n';
      return kSaidaFalha;
    }
    execucao.saida << "Processo concluído\n";
    // A line break is added only when the memo lacks one: "a" gets one, "a\n" is printed as it is.
    for (const auto& [alias, texto] : MemosAlterados(memos, parametros, executavel))
      execucao.saida << texto << (texto.back() == '\n' ? "" : "\n");
    // The cast to const void* gives the address of the complete object, the same whichever base
    // class the reference names. Process grids are left out here and handled by AgirNasGrades
    // below.
    if (!dynamic_cast<fw::ITnProcessoGrade*>(&dm)) EscreverCartoes(dynamic_cast<const void*>(&dm), execucao.saida);
    if (auto* menu = dynamic_cast<fw::ITnMenuTela*>(&dm)) {
      for (const std::string& aviso : menu->AvisosMenu()) execucao.saida << "Aviso: " << aviso << '\n';
      execucao.saida << "Menu:\n" << fw::MenuEmTexto(menu->ItensMenu());
      if (execucao.argumentos.Tem(kOpcaoMenu)) {
        const std::string entrada = execucao.argumentos.Valor(kOpcaoMenu);
        // An entry that does not exist is a mistake in the command line, so it is turned into
        // EArgumentoInvalido. An entry that exists but cannot be opened prints its own message and
        // ends in kSaidaFalha. The menu has been printed by then in both cases.
        try {
          menu->AbrirEntradaMenu(fw::CaminhoDoMenu(entrada));
        } catch (const std::out_of_range&) {
          throw fw::EArgumentoInvalido("O menu não tem a entrada " + entrada);
        } catch (const fw::ERegistroClasse& e) {
          execucao.erros << e.what() << '\n';
          return kSaidaFalha;
        } catch (const fw::EAction& e) {
          execucao.erros << e.what() << '\n';
          return kSaidaFalha;
        }
        EscreverPedidosAbertura(dm, execucao.saida);
      }
    } else if (execucao.argumentos.Tem(kOpcaoMenu)) {
      throw fw::EArgumentoInvalido("--menu só vale para uma área de trabalho");
    }
    // These tests are independent, not an else chain: a class with several of the interfaces goes
    // through each step, in this order.
    if (auto* area = dynamic_cast<fw::ITnAreaNavegacao*>(&dm)) AgirNaAreaNavegacao(execucao, *area, dm);
    if (auto* arvores = dynamic_cast<fw::ITnArvoresTela*>(&dm)) AgirNasArvores(execucao, *arvores);
    if (auto* grade = dynamic_cast<fw::ITnProcessoGrade*>(&dm)) {
      // What the grid's tool offers (an event's XML) goes as the run's own files go.
      const auto antesDaFerramenta = fw::ArquivosOferecidos(execucao.contexto).Contagem();
      AgirNasGrades(execucao, *grade);
      // Counted anew because the run's own files were delivered above. With `antes` they would be
      // delivered twice, and without --overwrite the second pass would stop on the files just
      // written.
      EntregarArquivos(execucao, antesDaFerramenta);
    }
    if (auto* wizard = dynamic_cast<fw::ITnProcessoWizard*>(&dm); wizard && wizard->WizardAtivo()) {
      // What the pages offer (a "Salvar XML") goes as the run's own files go.
      const auto antesDasPaginas = fw::ArquivosOferecidos(execucao.contexto).Contagem();
      const int saida = PercorrerWizard(execucao, *wizard);
      EntregarArquivos(execucao, antesDasPaginas);
      return saida;
    }
    // Reached when the class can be a wizard but this run built none, so the wizard options are
    // refused instead of being silently ignored.
    if (TemOpcaoDeWizard(execucao)) throw fw::EArgumentoInvalido(kSetSemWizard);
    return kSaidaSucesso;
  });
}

// The run's own options, the wizard's, the files', the grids' and the work
// area's menu, in the order the help lists them.
std::vector<fw::TnOpcao> OpcoesRun() {
  std::vector<fw::TnOpcao> opcoes = {
      {.nome = kOpcaoParam, .valor = "NAME=VALUE", .descricao = "Parâmetro (repetível)", .repetivel = true}};
  for (fw::TnOpcao& o : OpcoesAssistenteRun()) opcoes.push_back(std::move(o));
  opcoes.push_back({.nome = kOpcaoArquivos, .valor = "DIR", .descricao = "Grava na pasta os arquivos que o processo oferecer"});
  opcoes.push_back({.nome = kOpcaoSobrescrever, .descricao = "Substitui os arquivos que já estiverem na pasta"});
  opcoes.push_back({.nome = kOpcaoServicoTarefas,
                    .descricao = "Executa como o serviço de tarefas: sem diálogos, o resultado na árvore de mensagens"});
  for (fw::TnOpcao& o : OpcoesGradesRun()) opcoes.push_back(std::move(o));
  for (fw::TnOpcao& o : OpcoesAreaNavegacaoRun()) opcoes.push_back(std::move(o));
  opcoes.push_back({.nome = kOpcaoMenu,
                    .valor = "GRUPO\\ENTRADA",
                    .descricao = "Escolhe uma entrada do menu da área de trabalho e mostra o que ela abre"});
  return opcoes;
}

}  // namespace

void AdicionarComandoRun(fw::TnTabelaComandos& tabela) {
  // Minimum and maximum of one positional make CLASS mandatory and alone; everything else on the
  // line goes through options.
  tabela.Adicionar({.caminho = {"run"},
                    .resumo = "Executa um processo sem tela e mostra suas mensagens",
                    .argumentos = "CLASS",
                    .opcoesComuns = OpcoesComandoModulo(),
                    .opcoes = OpcoesRun(),
                    .minPosicionais = 1,
                    .maxPosicionais = 1,
                    .carregaPlugins = true,
                    .executar = ComandoRun});
}

}  // namespace host
