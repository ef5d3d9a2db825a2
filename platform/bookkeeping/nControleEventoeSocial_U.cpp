#include "nControleEventoeSocial_U.h"

#include <cstdlib>

#include "nCompactacaoXML_U.h"
#include "nControleEventoS3000_U.h"
#include "nESocialTransacao_U.h"
#include "nESocialXmlRetorno_U.h"
#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr std::size_t kTamanhoReciboControleEventoeSocial = 36;

}  // namespace

int InteiroRetorno(const std::string& texto, int padrao) {
  if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos || texto.size() > 9) return padrao;
  return std::atoi(texto.c_str());
}

std::optional<TnDataHora> LerDataHoraRetorno(std::string_view texto) {
  std::string t(texto);
  if (!t.empty() && (t.back() == 'Z' || t.back() == 'z')) t.pop_back();
  const std::size_t tempo = t.find('T');
  if (tempo != std::string::npos) {
    const std::size_t zona = t.find_first_of("+-", tempo);
    if (zona != std::string::npos) t.resize(zona);
  }
  return TnDataHora::Ler(t);
}

std::optional<int> StatusEventoPelaResposta(int cdResposta) {
  if (cdResposta == kRespostaEventoSucesso) return kStatusProcessado;
  if (cdResposta == kRespostaEventoAdvertencia) return kStatusProcessadoAdvertencia;
  return std::nullopt;
}

void TneSocialControleEvento::AdicionarOcorrencia(TnListaeSocialOcorrencias& lista, std::string codigo,
                                                  std::string descricao, int tipo, std::string localizacao) const {
  lista.Adicionar({codigoEmpresa, codigoTransacao, std::move(codigo), std::move(descricao), tipo,
                   std::move(localizacao), {}});
}

TnRetornoEventoLido TneSocialControleEvento::LerRetorno(const TneSocialXmlRetorno& retorno,
                                                       TnListaeSocialOcorrencias& lista) const {
  const TnNoXmlRetorno evento = retorno.PegarNode("eSocial.retornoEvento");
  const TnNoXmlRetorno processamento = evento.Filho("processamento");
  TnRetornoEventoLido r;
  r.cdResposta = InteiroRetorno(processamento.ValorFilho("cdResposta"), -1);
  r.statusPelaResposta = StatusEventoPelaResposta(r.cdResposta);
  r.recibo = evento.Filho("recibo").ValorFilho("nrRecibo");
  r.dataRetorno = LerDataHoraRetorno(processamento.ValorFilho("dhProcessamento"));
  for (const TnNoXmlRetorno& o : processamento.Filho("ocorrencias").Filhos())
    AdicionarOcorrencia(lista, o.ValorFilho("codigo"), o.ValorFilho("descricao"),
                        InteiroRetorno(o.ValorFilho("tipo"), kTipoOcorrenciaNenhum), o.ValorFilho("localizacao"));
  return r;
}

int TneSocialControleEvento::ProcessarRetorno() {
  TneSocialXmlRetorno retorno;
  retorno.LoadXML(xmlRetorno);
  TnListaeSocialOcorrencias proprias;
  TnListaeSocialOcorrencias& lista = ocorrencias ? *ocorrencias : proprias;
  const TnRetornoEventoLido lido = LerRetorno(retorno, lista);
  const int cdResposta = lido.cdResposta;
  const std::string& recibo = lido.recibo;
  const std::optional<TnDataHora>& dataRetorno = lido.dataRetorno;

  return EmTransacao(conexao_, [&] {
    int status = kStatusRejeitada;
    if (lido.statusPelaResposta) {
      status = *lido.statusPelaResposta;
    } else if (const int pelasOcorrencias = lista.PegarStatusTransacaoPelaOcorrencias(conexao_, codigoTransacao);
               pelasOcorrencias != kStatusSemOpiniao) {
      status = pelasOcorrencias;
    }
    TnParametros p{{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", codigoTransacao}, {"STATUS", status}};
    if (!recibo.empty()) p.Adicionar("RECIBO", recibo.substr(0, kTamanhoReciboControleEventoeSocial));
    if (cdResposta < 0)
      p.Nulo("CODIGORESPOSTA", TnTipoCampo::SmallInt);
    else
      p.Adicionar("CODIGORESPOSTA", cdResposta);
    if (dataRetorno)
      p.Adicionar("DATARETORNO", *dataRetorno);
    else
      p.Nulo("DATARETORNO", TnTipoCampo::TimeStamp);
    // A return without a receipt keeps the one recorded earlier.
    conexao_.Executar(
        std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, ") + (recibo.empty() ? "" : "RECIBO = :RECIBO, ") +
        "CODIGORESPOSTAESOCIAL = :CODIGORESPOSTA, DATARETORNO = :DATARETORNO "
        "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
        p);
    GravarXMLTransacao(conexao_, codigoEmpresa, codigoTransacao, xmlRetorno, TnColunaXML::Retorno);
    lista.GravarOcorrenciasTransacao(conexao_, codigoEmpresa, codigoTransacao);

    auto operacao = conexao_.Abrir(
        "SELECT OPERACAO, EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
        "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
        {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", codigoTransacao}});
    const bool processado = status == kStatusProcessado || status == kStatusProcessadoAdvertencia;
    if (processado && !operacao->Eof() && !operacao->Fields(0).EhNulo() &&
        operacao->Fields(0).Valor().ComoInteger() == kOperacaoZerarBaseTestes)
      reiniciar_ = true;
    // A processed exclusion leaves the event it excluded excluded.
    if (processado && !operacao->Eof() && operacao->Fields(1).ComoString() == kEventoExclusaoESocial)
      MarcarExcluidosPeloS3000(conexao_, codigoEmpresa, codigoTransacao);

    if (eventosLote) {
      TnEventoLote linha;
      linha.codigoEmpresa = codigoEmpresa;
      linha.codigoTransacao = codigoTransacao;
      linha.status = status;
      linha.resultadoInteiro = cdResposta;
      linha.resultadoTexto = recibo;
      linha.xmlRetorno = xmlRetorno;
      linha.reagendar = status == kStatusErroServidor;
      linha.dataProcessamento = dataRetorno;
      eventosLote->push_back(std::move(linha));
    }
    return status;
  });
}

}  // namespace bookkeeping
