#include "nControleLoteeSocial_U.h"

#include <cstdio>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr TnCaminhosRetornoLote kCaminhoseSocial{
    "eSocial.retornoEnvioLoteEventos.dadosRecepcaoLote.protocoloEnvio",
    "eSocial.retornoEnvioLoteEventos.status.cdResposta",
    "eSocial.retornoProcessamentoLoteEventos.status.cdResposta",
    "eSocial.retornoEnvioLoteEventos.status.ocorrencias",
    "eSocial.retornoProcessamentoLoteEventos.status.ocorrencias",
    "eSocial.retornoProcessamentoLoteEventos.retornoEventos",
    "eSocial.retornoProcessamentoLoteEventos.retornoEventos.evento.retornoEvento.eSocial.retornoEvento.processamento",
    kRespostaConsultaAguardando};

// A reply without the status of its kind is no return of this batch: it
// cannot be read as one (the caller's "not processable" path).
void ExigirSituacaoRetornoLote(const TneSocialXmlRetorno& retorno, const char* caminhoResposta) {
  const std::string caminho(caminhoResposta);
  const std::string situacao = caminho.substr(0, caminho.rfind('.'));
  if (!retorno.PegarNode(situacao)) throw EnXmlRetorno("O retorno do lote não traz a situação (" + situacao + ").");
}

}  // namespace

TnControleLoteeSocial::TnControleLoteeSocial(TnDMConexao& conexao)
    : TnControleLoteeSocial(conexao, kCaminhoseSocial, std::make_unique<TneSocialControleEvento>(conexao)) {}

TnControleLoteeSocial::TnControleLoteeSocial(TnDMConexao& conexao, const TnCaminhosRetornoLote& caminhos,
                                             std::unique_ptr<TneSocialControleEvento> controleEvento)
    : TnControleLote(conexao),
      caminhos_(caminhos),
      xmlRetorno_(std::make_unique<TneSocialXmlRetorno>("Id")),
      controleEvento_(std::move(controleEvento)) {}

TnControleLoteeSocial::~TnControleLoteeSocial() = default;

std::string TnControleLoteeSocial::PegarProtocoloEnvio() { return xmlRetorno_->PegarValorNode(caminhos_.protocolo); }

int TnControleLoteeSocial::PegarCodigoRespostaEnvio() { return InteiroRetorno(xmlRetorno_->PegarValorNode(caminhos_.respostaEnvio), -1); }

int TnControleLoteeSocial::PegarCodigoRespostaConsulta() {
  return InteiroRetorno(xmlRetorno_->PegarValorNode(caminhos_.respostaConsulta), -1);
}

int TnControleLoteeSocial::PegarStatusLoteEnvio() { return StatusLoteEnvioESocial(codigoRespostaEnvio); }

int TnControleLoteeSocial::PegarStatusLoteConsulta() {
  return StatusLoteConsultaESocial(codigoRespostaConsulta,
                                   TemOcorrenciaServidor(xmlRetorno_->PegarNode(caminhos_.ocorrenciasConsulta)));
}

void TnControleLoteeSocial::AdicionarOcorrencia(std::string codigo, std::string descricao, int tipo,
                                                std::string localizacao, std::string mensagem) {
  Ocorrencias().Adicionar({codigoEmpresa, codigoTransacaoLote, std::move(codigo), std::move(descricao), tipo,
                           std::move(localizacao), std::move(mensagem)});
}

void TnControleLoteeSocial::CarregarOcorrenciasEnvio() {
  for (const TnNoXmlRetorno& o : xmlRetorno_->PegarNode(caminhos_.ocorrenciasEnvio).Filhos())
    AdicionarOcorrencia(o.ValorFilho("codigo"), o.ValorFilho("descricao"), InteiroRetorno(o.ValorFilho("tipo"), 0),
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
    const std::string xmlEvento = xmlRetorno_->PegarXMLNodePeloID(caminhos_.retornoEventos, id);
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
  ExigirSituacaoRetornoLote(*xmlRetorno_, caminhos_.respostaEnvio);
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
  ExigirSituacaoRetornoLote(*xmlRetorno_, caminhos_.respostaConsulta);
  codigoRespostaConsulta = PegarCodigoRespostaConsulta();
  if (codigoRespostaConsulta != caminhos_.respostaAguardando) ProcessarRetornoEventos();
  statusLote = PegarStatusLoteConsulta();
  if (!reiniciarAmbiente) {
    CarregarOcorrenciasEnvio();
    AplicarOcorrencias();
    const TnNoXmlRetorno processamento =
        caminhos_.processamento ? xmlRetorno_->PegarNode(caminhos_.processamento) : TnNoXmlRetorno();
    if (processamento)
      AdicionarOcorrencia(processamento.ValorFilho("cdResposta"), processamento.ValorFilho("descResposta"),
                          kTipoOcorrenciaNenhum, {});
    if (codigoRespostaConsulta == caminhos_.respostaAguardando) {
      const TnDataHora agora = Momento();
      char hora[16];
      std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", agora.Hora(), agora.Minuto(), agora.Segundo());
      AdicionarOcorrencia(kCodigoOcorrenciaAguardando, kDescricaoOcorrenciaAguardando, kTipoOcorrenciaNenhum, {},
                          "Tentativa de consulta realizada em " + agora.Data().ParaTextoBR() + " às " + hora);
    }
  }
  return statusLote == kStatusProcessado || statusLote == kStatusProcessadoAdvertencia;
}

}  // namespace ostrel
