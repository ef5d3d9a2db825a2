#include "nEnvioLoteEventoCriarLote_U.h"

#include <algorithm>
#include <stdexcept>

#include "nEnvioLoteEventoBuscarEventoOrdenado_U.h"
#include "nGeracaoXMLEvento_U.h"
#include "nSqlEnvioLoteEvento_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nListaeSocialOcorrencias_U.h"
#include "platform/bookkeeping/nSqleSocialEventosLote_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLog_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr const char* kLocalAdicionarEventoLote = "Adicionar Evento no Lote";
constexpr const char* kLocalGerarXMLLote = "Gerar XML Lote";
constexpr const char* kLocalValidarXMLLote = "Validar XML Lote";
constexpr int kLimiteLinhasLote = 50;

bool LotePorCompetencia(const std::string& evento) { return evento == "S-1200" || evento == "S-1210"; }

// The Id of the event element (the root's first child): "Id" in eSocial,
// "id" in EFD-Reinf; empty when it has none.
std::string IdDoEventoAssinado(const std::string& xml) {
  TneSocialXmlRetorno leitor;
  leitor.LoadXML(xml);
  const auto filhos = leitor.PegarNode(leitor.PegarNode("eSocial") ? "eSocial" : "Reinf").Filhos();
  if (filhos.empty()) return {};
  std::string id = filhos.front().Atributo("Id");
  return id.empty() ? filhos.front().Atributo("id") : id;
}

}  // namespace

TnEnvioLoteEventoCriarLote::TnEnvioLoteEventoCriarLote() = default;
TnEnvioLoteEventoCriarLote::~TnEnvioLoteEventoCriarLote() = default;

void TnEnvioLoteEventoCriarLote::Processar() {
  TnUtilitarioPadraoTransmissaoEventos::Processar();
  FEvento = TnEnvioLoteEventoBuscarEventoOrdenado(CodigoEmpresa(), Escrituracao(), TipoAmbiente()).Processar();
  if (!FCursorEventosEnviar)
    FCursorEventosEnviar = ExecutarSQL(TnContextoHost::Atual().Conexao(), TnSqlEnvioLoteEventoCriarLote::PegarSqlEnvioLoteEvento(),
                                       ParametrosExecucao().Adicionar("EVENTO", FEvento),
                                       LotePorCompetencia(FEvento) ? -1 : kLimiteLinhasLote);
  FCursorEventosEnviar->First();
  while (!FCursorEventosEnviar->Eof()) {
    PrepararLote();
    try {
      MontarLote();
    } catch (...) {
      LiberarLote();
      throw;
    }
    LiberarLote();
    if (!LotePorCompetencia(FEvento)) break;
  }
}

void TnEnvioLoteEventoCriarLote::PrepararLote() {
  FTamanhoXMLLote = 0;
  FTamanhoMaximoLote = eSocialRuv().PegarCFGEmpresa(CodigoEmpresa(), {}, true).tamanhoMaxLoteKB;
  FNumeroTransacoesLote = 1;
  FStatusLote = kStatusValidada;
  FIDEvento.clear();
  FLocalAtual.clear();
  FMensagemErro.clear();
  FXML.clear();
  FCodigoeSocialTransacaoLote = 0;
  idsLote_.clear();
  FListaOcorrencias = std::make_unique<TnListaeSocialOcorrencias>();
  FListaOcorrencias->SetCodigoEmpresa(CodigoEmpresa());
  FControleXML = CriarControleXMLPasso(CodigoEmpresa(), Escrituracao());
  CarregarCertificadoPasso(*FControleXML, CodigoEmpresa(), Escrituracao());
}

void TnEnvioLoteEventoCriarLote::LiberarLote() {
  FBlock.reset();
  FTransacaoLote.reset();
  FControleXML.reset();
  FListaOcorrencias.reset();
}

void TnEnvioLoteEventoCriarLote::MontarLote() {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  FBlock = std::make_unique<TConvBlockCommand>(conexao);
  FBlock->LimparCommands();
  conexao.StartTransaction(1);
  try {
    FTransacaoLote = std::make_unique<TnESocialTransacao>(conexao, CodigoEmpresa());
    TnESocialTransacao& lote = *FTransacaoLote;
    lote.escrituracao = Escrituracao();
    lote.data = TnData::Hoje();
    lote.dataHoraLcto = TnDataHora::Agora();
    lote.tipoAmbiente = TnAmbienteTransacaoEnum::EnumToValue(TipoAmbiente());
    lote.codigoUsuario = PegarCodigoUsuario();
    lote.operacao = kOperacaoLote;
    lote.evento = std::string(kEventoLoteESocial) + PegarSufixoEscrituracao();
    lote.eventoLote = FEvento;
    lote.versaoLeiauteESocial = EnumToValue(eSocialRuv().PegarCFGEmpresa(CodigoEmpresa()).versaoLeiauteESocial);
    lote.descricao = "Lote";
    lote.tipoEnvio = kTipoEnvioImediato;
    lote.status = FStatusLote;
    FCodigoeSocialTransacaoLote = lote.CodigoESocialTransacao();
    lote.Gravar();
    FListaOcorrencias->SetCodigoTransacaoLote(FCodigoeSocialTransacaoLote);
    try {
      FLocalAtual = kLocalAdicionarEventoLote;
      AdicionarEventos();
      FBlock->ExecutarTodos();
      FLocalAtual = kLocalGerarXMLLote;
      const std::string xml =
          FControleXML->GerarXML(FCodigoeSocialTransacaoLote, lote.evento, kOperacaoLote, {}, lote.eventoLote, false);
      if (xml.empty()) throw std::runtime_error(kMsgXMLLoteVazio);
      FXML = xml;
      FLocalAtual = kLocalValidarXMLLote;
      // The events carry workers' personal data: the log names the batch only.
      if (EhLogar()) {
        std::string ids;
        for (const std::string& id : idsLote_) ids += (ids.empty() ? "" : ";") + id;
        Logar("TnEnvioLoteEventoCriarLote", "XML de Envio do Envio de Lote " + std::to_string(FCodigoeSocialTransacaoLote) +
                                                " | " + FEvento + " | " + std::to_string(FXML.size()) + " bytes | " + ids);
      }
      FControleXML->Validar();
    } catch (const std::exception& e) {
      if (!conexao.InTransaction(1)) throw;
      RegistrarFalha(e.what());
    }
    TnSqleSocialEventosLote::EnfileirarUpdateStatusLote(*FBlock, CodigoEmpresa(), FCodigoeSocialTransacaoLote, FStatusLote);
    TnSqleSocialEventosLote::EnfileirarXMLTransacao(*FBlock, CodigoEmpresa(), FCodigoeSocialTransacaoLote, FXML);
    FBlock->ExecutarTodos();
    conexao.Commit(1);
    lotesCriados_.push_back(FCodigoeSocialTransacaoLote);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

void TnEnvioLoteEventoCriarLote::RegistrarFalha(const std::string& erro) {
  FStatusLote = kStatusPendenteCadastros;
  FMensagemErro = MensagemErroEtapa(FLocalAtual, erro);
  TnListaeSocialOcorrencias& lista = *FListaOcorrencias;
  lista.MontarSqlExcluirOcorrenciasLote(*FBlock);
  lista.MontarSqlInserirOcorrenciaErroLote(*FBlock, FMensagemErro);
  lista.MontarSqlExcluirOcorrenciasEventosLote(*FBlock);
  lista.MontarSqlInserirOcorrenciaErroEventosLote(*FBlock, FMensagemErro);
  if (lista.CodigoTransacao() != 0) {
    lista.MontarSqlExcluirOcorrencias(*FBlock);
    lista.MontarSqlInserirOcorrenciaErro(*FBlock, FMensagemErro);
    TnSqleSocialEventosLote::EnfileirarUpdateEventoSemLote(*FBlock, CodigoEmpresa(), lista.CodigoTransacao(),
                                                           kStatusPendenteCadastros);
  }
  FCursorEventosEnviar->Next();
}

void TnEnvioLoteEventoCriarLote::AdicionarEventos() {
  TnClientDataSet& cursor = *FCursorEventosEnviar;
  const std::int64_t limiteBytes = FTamanhoMaximoLote * 1024;
  while (!cursor.Eof() && FNumeroTransacoesLote <= static_cast<int>(kMaximoEventosLote)) {
    const std::int64_t codigo = cursor.FieldByName("CODIGOESOCIALTRANSACAO").Valor().ComoInt64();
    FListaOcorrencias->SetCodigoTransacao(codigo);
    const std::string evento = cursor.FieldByName("EVENTO").Valor().ComoString();
    FControleXML->SetXML(DescompactarXML(cursor.FieldByName("XML").Valor().ComoString()));
    // Signed by the XML step, it is taken as it is; else it is signed now.
    FControleXML->AssinarXML(evento);
    const std::string& assinado = FControleXML->XMLAssinado();
    const std::int64_t tamanho = static_cast<std::int64_t>(assinado.size());
    // The event that would pass the limit waits for the next batch; a
    // first event above it goes alone. A company without a limit (0) has
    // only the service's (50 events, the envelope's own check).
    if (limiteBytes > 0 && FNumeroTransacoesLote > 1 && FTamanhoXMLLote + tamanho > limiteBytes) {
      // It is not in the batch: a failure of the envelope leaves it scheduled.
      FListaOcorrencias->SetCodigoTransacao(0);
      break;
    }
    const TnValor id = cursor.FieldByName("IDEVENTO").Valor();
    FIDEvento = id.EhNulo() ? std::string() : id.ComoString();
    const bool idDoXML = FIDEvento.empty();
    if (idDoXML) FIDEvento = IdDoEventoAssinado(assinado);
    if (FIDEvento.empty()) throw std::runtime_error("O XML do evento " + evento + " da transação " + std::to_string(codigo) + " não tem Id.");
    if (std::find(idsLote_.begin(), idsLote_.end(), FIDEvento) == idsLote_.end()) {
      TnSqleSocialEventosLote::EnfileirarXMLTransacao(*FBlock, CodigoEmpresa(), codigo, assinado);
      // The query finds the event's return by this Id.
      if (idDoXML) TnSqleSocialEventosLote::EnfileirarUpdateIDEvento(*FBlock, CodigoEmpresa(), codigo, FIDEvento);
      TnSqleSocialEventosLote::EnfileirarUpdateVinculoEventoLote(*FBlock, CodigoEmpresa(), codigo, kStatusEnviada,
                                                                 FCodigoeSocialTransacaoLote);
      ++FNumeroTransacoesLote;
      FTamanhoXMLLote += tamanho;
      idsLote_.push_back(FIDEvento);
    }
    cursor.Next();
  }
}

}  // namespace ostrel
