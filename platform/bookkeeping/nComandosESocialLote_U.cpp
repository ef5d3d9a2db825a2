#include "nComandosESocialLote_U.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "nControleLote_U.h"
#include "nESocialTransacao_U.h"
#include "nESocialXmlRetorno_U.h"
#include "nLoteEventosESocial_U.h"
#include "platform/framework/interface/nBancoComando_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kOpcaoArquivo = "--file";

int Inteiro(const std::string& texto) {
  if (texto.empty() || texto.size() > 9 || texto.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(texto);
}

void EscreverOcorrencias(std::ostream& saida, const TnNoXmlRetorno& ocorrencias) {
  for (const TnNoXmlRetorno& o : ocorrencias.Filhos())
    saida << "ocorrência: " << o.ValorFilho("codigo") << " - " << o.ValorFilho("descricao") << '\n';
}

std::string LerArquivoComandosESocialLote(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) throw EArgumentoInvalido("Arquivo não encontrado: " + caminho);
  std::ostringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

std::vector<std::string> Arquivos(const TnArgumentos& argumentos) {
  std::vector<std::string> arquivos = argumentos.Valores(kOpcaoArquivo);
  if (arquivos.empty()) throw EArgumentoInvalido("Informe o arquivo com --file");
  return arquivos;
}

int ComandoLote(TnExecucao& execucao) {
  const int empresa =
      execucao.argumentos.InteiroPositivo(kOpcaoEmpresa, "Informe a empresa com --company", kEmpresaInvalida);
  std::vector<std::string> eventos;
  for (const std::string& caminho : Arquivos(execucao.argumentos)) eventos.push_back(LerArquivoComandosESocialLote(caminho));
  AbrirBancoExistente(execucao.argumentos, execucao.contexto);
  execucao.saida << MontarLoteEventosEmpresa(execucao.contexto, empresa, std::move(eventos)).xml << '\n';
  return 0;
}

int ComandoRetorno(TnExecucao& execucao) {
  const std::vector<std::string> arquivos = Arquivos(execucao.argumentos);
  if (arquivos.size() > 1) throw EArgumentoInvalido("Informe um só arquivo com --file");
  EscreverRetornoLote(execucao.saida, LerArquivoComandosESocialLote(arquivos.front()));
  return 0;
}

const TnRegistroComando kLote(
    {.caminho = {"esocial", "lote"},
     .resumo = "Mostra o lote validado dos eventos assinados dados (nada é gravado)",
     .opcoesComuns = {kOpcaoBanco, kOpcaoEmpresa},
     .opcoes = {{.nome = kOpcaoArquivo, .valor = "ARQUIVO", .descricao = "XML de um evento assinado",
                 .repetivel = true}},
     .executar = ComandoLote});

const TnRegistroComando kRetorno(
    {.caminho = {"esocial", "retorno"},
     .resumo = "Lê um retorno de envio ou de processamento de lote e mostra o que diz (nada é gravado)",
     .opcoes = {{.nome = kOpcaoArquivo, .valor = "ARQUIVO", .descricao = "XML do retorno"}},
     .executar = ComandoRetorno});

}  // namespace

void EscreverRetornoLote(std::ostream& saida, std::string_view xml) {
  TneSocialXmlRetorno retorno;
  retorno.LoadXML(xml);
  const bool envio = retorno.PegarNode("eSocial.retornoEnvioLoteEventos").Existe();
  const std::string raiz = envio ? "eSocial.retornoEnvioLoteEventos" : "eSocial.retornoProcessamentoLoteEventos";
  const TnNoXmlRetorno lote = retorno.PegarNode(raiz);
  if (!lote) throw EnXmlRetorno("O XML não é um retorno de envio nem de processamento de lote do eSocial.");
  const std::string protocolo = lote.Filho("dadosRecepcaoLote").ValorFilho("protocoloEnvio");
  if (!protocolo.empty()) saida << "protocolo: " << protocolo << '\n';
  const TnNoXmlRetorno status = lote.Filho("status");
  const int cdResposta = Inteiro(status.ValorFilho("cdResposta"));
  saida << "cdResposta: " << cdResposta << '\n';
  const TnNoXmlRetorno ocorrencias = status.Filho("ocorrencias");
  saida << "status do lote: "
        << (envio ? StatusLoteEnvioESocial(cdResposta)
                  : StatusLoteConsultaESocial(cdResposta, TemOcorrenciaServidor(ocorrencias)))
        << '\n';
  EscreverOcorrencias(saida, ocorrencias);
  for (const TnNoXmlRetorno& evento : lote.Filho("retornoEventos").Filhos()) {
    const auto dentro = evento.Filho("retornoEvento").Filhos();
    const TnNoXmlRetorno proprio = dentro.empty() ? TnNoXmlRetorno() : dentro.front().Filho("retornoEvento");
    const int cdEvento = Inteiro(proprio.Filho("processamento").ValorFilho("cdResposta"));
    saida << "evento " << evento.Atributo("Id") << ": cdResposta " << cdEvento << ", recibo "
          << proprio.Filho("recibo").ValorFilho("nrRecibo") << ", status "
          << StatusEventoPelaResposta(cdEvento).value_or(kStatusRejeitada) << '\n';
  }
}

}  // namespace bookkeeping
