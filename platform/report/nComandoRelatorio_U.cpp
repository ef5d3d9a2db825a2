#include "nComandoRelatorio_U.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <stdexcept>

#include "nRelatorioDocumento_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

namespace {

constexpr const char* kOpcaoListaRelatorio = "--list";
constexpr const char* kOpcaoContratosRelatorio = "--contracts";
constexpr const char* kOpcaoFormatoRelatorio = "--format";
constexpr const char* kOpcaoSaidaRelatorio = "--out";
// The host's module options.
constexpr const char* kOpcaoUsuarioRelatorio = "--user";
constexpr const char* kOpcaoRespostaRelatorio = "--answer";

std::vector<TnDocumentoCatalogo> DocumentosOrdenados() {
  std::vector<TnDocumentoCatalogo> d = CatalogoDocumentos().Itens();
  std::sort(d.begin(), d.end(), [](const auto& a, const auto& b) { return a.nome < b.nome; });
  return d;
}

int ListarRelatorios(TnExecucao& execucao) {
  for (const TnDocumentoCatalogo& d : DocumentosOrdenados()) execucao.saida << d.nome << "  " << d.caption << '\n';
  return 0;
}

const TnDocumentoCatalogo& DocumentoDoNome(const std::vector<TnDocumentoCatalogo>& documentos,
                                           const std::string& nome) {
  const auto it = std::find_if(documentos.begin(), documentos.end(),
                               [&](const TnDocumentoCatalogo& d) { return IguaisSemCaixa(d.nome, nome); });
  if (it == documentos.end())
    throw EArgumentoInvalido("Relatório desconhecido: " + nome + " (veja tavirel report --list)");
  return *it;
}

int ExecutarRelatorioDoComando(TnExecucao& execucao) {
  const TnArgumentos& a = execucao.argumentos;
  const std::vector<TnDocumentoCatalogo> documentos = DocumentosOrdenados();
  const TnDocumentoCatalogo& documento = DocumentoDoNome(documentos, a.Posicionais().front());
  const std::string saida = a.Valor(kOpcaoSaidaRelatorio);
  if (saida.empty()) throw EArgumentoInvalido("Informe o arquivo do relatório com --out");
  const int empresa = a.InteiroPositivo(kOpcaoEmpresa, "Informe a empresa com --company", kEmpresaInvalida);
  const std::string periodo =
      a.Tem(kOpcaoPeriodo) ? std::to_string(a.InteiroPositivo(kOpcaoPeriodo, "", kPeriodoInvalido)) : std::string();
  const TnParametrosRelatorio parametros = {{documento::kCodigoEmpresa, std::to_string(empresa)},
                                            {documento::kCodigoPerCalculo, periodo},
                                            {documento::kContratos, a.Valor(kOpcaoContratosRelatorio)},
                                            {documento::kFormato, a.Valor(kOpcaoFormatoRelatorio, "pdf")}};
  AbrirBancoExistente(a, execucao.contexto);
  const auto operacao = [&]() -> int {
    const auto antes = ArquivosOferecidos(execucao.contexto).Contagem();
    if (!ExecutarRelatorioPorNome(documento.nome, parametros)) return 1;
    const std::vector<TnArquivoOferecido> arquivos = ArquivosOferecidos(execucao.contexto).OferecidosApos(antes);
    TnArquivoOferecido documento;
    if (arquivos.empty() || !ArquivosOferecidos(execucao.contexto).Buscar(arquivos.front().id, documento)) return 1;
    GravarArquivoExclusivo(saida, documento.conteudo);
    execucao.saida << "Relatório gravado: " << saida << " (" << documento.tamanho << " bytes)\n";
    return 0;
  };
  return execucao.comoModulo ? execucao.comoModulo(execucao, operacao) : operacao();
}

int ComandoRelatorio(TnExecucao& execucao) {
  const TnArgumentos& a = execucao.argumentos;
  if (a.Tem(kOpcaoListaRelatorio)) {
    if (!a.Posicionais().empty()) throw EArgumentoInvalido("Informe --list ou o nome de um relatório, não os dois");
    return ListarRelatorios(execucao);
  }
  if (a.Posicionais().empty()) throw EArgumentoInvalido("Informe o nome do relatório ou --list");
  return ExecutarRelatorioDoComando(execucao);
}

const TnRegistroComando kComandoRelatorio(
    {.caminho = {"report"},
     .resumo = "Lista os relatórios (--list) ou gera um relatório da folha em PDF ou HTML",
     .argumentos = "[NAME]",
     .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa, kOpcaoPeriodo, kOpcaoUsuarioRelatorio, kOpcaoRespostaRelatorio},
     .opcoes = {{.nome = kOpcaoListaRelatorio, .descricao = "Lista o nome e o título de cada relatório"},
                {.nome = kOpcaoContratosRelatorio, .valor = "LISTA", .descricao = "Só estes contratos: 1,3-5"},
                {.nome = kOpcaoFormatoRelatorio,
                 .valor = "F",
                 .descricao = "pdf (padrão) ou html",
                 .escolhas = {"pdf", "html"}},
                {.nome = kOpcaoSaidaRelatorio,
                 .valor = "FILE",
                 .descricao = "Arquivo a criar (não pode existir)"}},
     .minPosicionais = 0,
     .maxPosicionais = 1,
     .carregaPlugins = true,
     .executar = ComandoRelatorio});

}  // namespace

void GravarArquivoExclusivo(const std::string& caminho, std::string_view conteudo) {
  const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int erro = errno;
    if (erro == EEXIST) throw std::runtime_error("O arquivo " + caminho + " já existe");
    throw std::runtime_error("Não foi possível criar o arquivo " + caminho + ": " + std::strerror(erro));
  }
  // The descriptor goes to a stream that writes it whole; a short write
  // leaves no partial document behind.
  std::FILE* arquivo = ::fdopen(fd, "wb");
  if (!arquivo) {
    ::close(fd);
    ::unlink(caminho.c_str());
    throw std::runtime_error("Não foi possível gravar o arquivo " + caminho);
  }
  const bool gravado = std::fwrite(conteudo.data(), 1, conteudo.size(), arquivo) == conteudo.size();
  if (std::fclose(arquivo) != 0 || !gravado) {
    ::unlink(caminho.c_str());
    throw std::runtime_error("Não foi possível gravar o arquivo " + caminho);
  }
}

}  // namespace report
