#include "nControleLoteeSocial_U.h"

#include <cstdio>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace ostrel {
namespace {

constexpr const char* kNoProtocolo = "eSocial.retornoEnvioLoteEventos.dadosRecepcaoLote.protocoloEnvio";
constexpr const char* kNoRespostaEnvio = "eSocial.retornoEnvioLoteEventos.status.cdResposta";
constexpr const char* kNoRespostaConsulta = "eSocial.retornoProcessamentoLoteEventos.status.cdResposta";
constexpr const char* kNoOcorrenciasEnvio = "eSocial.retornoEnvioLoteEventos.status.ocorrencias";
constexpr const char* kNoOcorrenciasConsulta = "eSocial.retornoProcessamentoLoteEventos.status.ocorrencias";
constexpr const char* kNoRetornoEventos = "eSocial.retornoProcessamentoLoteEventos.retornoEventos";
constexpr const char* kNoProcessamento =
    "eSocial.retornoProcessamentoLoteEventos.retornoEventos.evento.retornoEvento.eSocial.retornoEvento.processamento";

int Inteiro(const std::string& texto, int padrao) {
  if (texto.empty() || texto.size() > 9 || texto.find_first_not_of("0123456789") != std::string::npos) return padrao;
  return std::stoi(texto);
}

}  // namespace

TnControleLoteeSocial::TnControleLoteeSocial(TnDMConexao& conexao)
    : TnControleLote(conexao),
      xmlRetorno_(std::make_unique<TneSocialXmlRetorno>("Id")),
      controleEvento_(std::make_unique<TneSocialControleEvento>(conexao)) {}

TnControleLoteeSocial::~TnControleLoteeSocial() = default;

std::string TnControleLoteeSocial::PegarProtocoloEnvio() { return xmlRetorno_->PegarValorNode(kNoProtocolo); }

int TnControleLoteeSocial::PegarCodigoRespostaEnvio() { return Inteiro(xmlRetorno_->PegarValorNode(kNoRespostaEnvio), -1); }

int TnControleLoteeSocial::PegarCodigoRespostaConsulta() {
  return Inteiro(xmlRetorno_->PegarValorNode(kNoRespostaConsulta), -1);
}

int TnControleLoteeSocial::PegarStatusLoteEnvio() { return StatusLoteEnvioESocial(codigoRespostaEnvio); }

int TnControleLoteeSocial::PegarStatusLoteConsulta() {
  return StatusLoteConsultaESocial(codigoRespostaConsulta,
                                   TemOcorrenciaServidor(xmlRetorno_->PegarNode(kNoOcorrenciasConsulta)));
}

void TnControleLoteeSocial::AdicionarOcorrencia(std::string codigo, std::string descricao, int tipo,
                                                std::string localizacao, std::string mensagem) {
  TneSocialOcorrencia o;
  o.codigoEmpresa = codigoEmpresa;
  o.codigoTransacao = codigoTransacaoLote;
  o.codigo = std::move(codigo);
  o.descricao = std::move(descricao);
  o.tipo = tipo;
  o.localizacao = std::move(localizacao);
  o.mensagem = std::move(mensagem);
  Ocorrencias().Adicionar(std::move(o));
}

void TnControleLoteeSocial::CarregarOcorrenciasEnvio() {
  for (const TnNoXmlRetorno& o : xmlRetorno_->PegarNode(kNoOcorrenciasEnvio).Filhos())
    AdicionarOcorrencia(o.ValorFilho("codigo"), o.ValorFilho("descricao"), Inteiro(o.ValorFilho("tipo"), 0),
                        o.ValorFilho("localizacao"));
}

// The occurrences' status replaces the mapped one unless they have no opinion.
void TnControleLoteeSocial::AplicarOcorrencias() {
  const int pelasOcorrencias = Ocorrencias().PegarStatusTransacaoPelaOcorrencias(Conexao(), codigoTransacaoLote);
  if (pelasOcorrencias != kStatusSemOpiniao) statusLote = pelasOcorrencias;
}

void TnControleLoteeSocial::ProcessarRetornoEventos() {
  const std::unique_ptr<TnClientDataSet> eventos = PegarTransacoesLote();
  TneSocialXmlRetorno leitor("Id");
  for (; !eventos->Eof(); eventos->Next()) {
    const std::string id = eventos->FieldByName("IDEVENTO").ComoString();
    if (id.empty()) continue;
    const std::string xmlEvento = xmlRetorno_->PegarXMLNodePeloID(kNoRetornoEventos, id);
    if (xmlEvento.empty()) continue;  // no return for this event in the answer
    leitor.LoadXML(xmlEvento);
    // The event's own return is the element inside retornoEvento, taken
    // through the parser: prefixes and whitespace cannot cut it wrong.
    const auto dentro = leitor.PegarNode("evento.retornoEvento").Filhos();
    if (dentro.empty()) continue;
    const std::string proprio = dentro.front().Xml();
    if (proprio.empty()) continue;
    TneSocialControleEvento& controle = *controleEvento_;
    controle.codigoEmpresa = codigoEmpresa;
    controle.codigoTransacao = eventos->FieldByName("CODIGOESOCIALTRANSACAO").Valor().ComoInt64();
    controle.xmlRetorno = proprio;
    controle.evento = eventos->FieldByName("EVENTO").ComoString();
    const TnField& tentativas = eventos->FieldByName("NUMTENTAENVIOCONSULTALOTE");
    controle.tentativas = tentativas.EhNulo() ? 0 : tentativas.Valor().ComoInteger();
    controle.ocorrencias = &Ocorrencias();
    controle.rubricas = rubricas;
    controle.cpfs = cpfs;
    controle.eventosLote = eventosLote;
    controle.ProcessarRetorno();
    reiniciarAmbiente = controle.ReiniciarAmbiente();
  }
}

bool TnControleLoteeSocial::ProcessarEnvio() {
  xmlRetorno_->LoadXML(retornoEnvio);
  protocolo = PegarProtocoloEnvio();
  codigoRespostaEnvio = PegarCodigoRespostaEnvio();
  CarregarOcorrenciasEnvio();
  statusLote = PegarStatusLoteEnvio();
  AplicarOcorrencias();
  return true;
}

bool TnControleLoteeSocial::ProcessarRetorno() {
  controleEvento_->LimparReiniciarAmbiente();
  reiniciarAmbiente = false;
  xmlRetorno_->LoadXML(retornoConsulta);
  codigoRespostaConsulta = PegarCodigoRespostaConsulta();
  if (codigoRespostaConsulta != kRespostaConsultaAguardando) ProcessarRetornoEventos();
  statusLote = PegarStatusLoteConsulta();
  if (!reiniciarAmbiente) {
    CarregarOcorrenciasEnvio();
    AplicarOcorrencias();
    const TnNoXmlRetorno processamento = xmlRetorno_->PegarNode(kNoProcessamento);
    if (processamento)
      AdicionarOcorrencia(processamento.ValorFilho("cdResposta"), processamento.ValorFilho("descResposta"),
                          kTipoOcorrenciaNenhum, {});
    if (codigoRespostaConsulta == kRespostaConsultaAguardando) {
      const TnDataHora agora = momento_.value_or(TnDataHora::Agora());
      char hora[16];
      std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", agora.Hora(), agora.Minuto(), agora.Segundo());
      AdicionarOcorrencia(kCodigoOcorrenciaAguardando, kDescricaoOcorrenciaAguardando, kTipoOcorrenciaNenhum, {},
                          "Tentativa de consulta realizada em " + agora.Data().ParaTextoBR() + " às " + hora);
    }
  }
  return statusLote == kStatusProcessado || statusLote == kStatusProcessadoAdvertencia;
}

}  // namespace ostrel
