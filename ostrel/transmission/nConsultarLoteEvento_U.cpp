#include "nConsultarLoteEvento_U.h"

#include <stdexcept>

#include "nGeracaoXMLEvento_U.h"
#include "nSqlEnvioLoteEvento_U.h"
#include "nUtileSocialCfgServico_U.h"
#include "ostrel/transactions/nControleEFDReinf_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleEventoRetorno_U.h"
#include "platform/bookkeeping/nControleLote_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nListaeSocialOcorrencias_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nServicoLote_U.h"
#include "platform/bookkeeping/nSqleSocialEventosLote_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nLog_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr const char* kLocalGerandoXMLConsultaLote = "Gerando XML Consulta Lote";
constexpr const char* kLocalValidarXMLConsultaLote = "Validar XML Consulta Lote";
constexpr const char* kLocalEnviarXMLConsultaLote = "Enviar XML Consulta Lote";
constexpr const char* kLocalEnviarConsultaLote = "Enviar Consulta Lote";
constexpr const char* kLocalAtualizarXMLLote = "Atualizar XML Lote";
constexpr const char* kLocalProcessarRetornoConsultaLote = "Processar Retorno Consulta Lote";

bool ProcessadoConsultaLote(int status) { return status == kStatusProcessado || status == kStatusProcessadoAdvertencia; }

}  // namespace

TnConsultarLoteEvento::TnConsultarLoteEvento() = default;
TnConsultarLoteEvento::~TnConsultarLoteEvento() = default;

bool TnConsultarLoteEvento::AbrirCursorLote() {
  FCursorLote.reset();
  FCursorLote = ExecutarSQL(TnContextoHost::Atual().Conexao(), TnSqlConsultarLoteEvento::PegarSqlConsultarLoteEvento(),
                            ParametrosExecucao(),
                            -1);
  return !FCursorLote->Eof();
}

bool TnConsultarLoteEvento::TemLoteRejeitado() {
  FCursorLoteRejeitado.reset();
  FCursorLoteRejeitado =
      ExecutarSQL(TnContextoHost::Atual().Conexao(), TnSqlConsultarLoteEvento::PegarSqlConsultarLoteEventoRejeitado(),
                  ParametrosExecucao(),
                  1);
  return !FCursorLoteRejeitado->Eof();
}

bool TnConsultarLoteEvento::ChegouLimiteLotes() {
  if (!AbrirCursorLote()) return false;
  FCursorLote->First();
  const std::string origem = FCursorLote->FieldByName("EVENTOORIGEMLOTE").Valor().ComoString();
  return origem == "S-1200" || origem == "S-1210";
}

void TnConsultarLoteEvento::Processar() {
  TnUtilitarioPadraoTransmissaoEventos::Processar();
  lotesConsultados_.clear();
  if (!AbrirCursorLote()) return;
  for (FCursorLote->First(); !FCursorLote->Eof(); FCursorLote->Next()) {
    try {
      PrepararLote();
      ConsultarLote();
      if (Escrituracao() != kEscrituracaoReinf && ProcessadoConsultaLote(FStatusLote)) AplicarRetornoEventos();
    } catch (...) {
      LiberarLote();
      throw;
    }
    lotesConsultados_.push_back(FCodigoeSocialTransacaoLote);
    LiberarLote();
  }
}

void TnConsultarLoteEvento::PrepararLote() {
  TnClientDataSet& linha = *FCursorLote;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  FCodigoeSocialTransacaoLote = linha.FieldByName("CODIGOESOCIALTRANSACAO").Valor().ComoInt64();
  FListaOcorrencias = std::make_unique<TnListaeSocialOcorrencias>();
  FListaOcorrencias->SetCodigoEmpresa(CodigoEmpresa());
  FListaOcorrencias->SetCodigoTransacaoLote(FCodigoeSocialTransacaoLote);
  FListaRubricasEvento = std::make_unique<TnListaRubricasRetornoEventoLote>();
  FListaCPFEventoFechamento = std::make_unique<TnListaCPFEventoFechamento>();
  FListaEventosLote = std::make_unique<TnListaEventosLote>();
  FControleEnvio = CriarServicoLoteEscrituracao(Escrituracao(), TnAmbienteTransacaoEnum::EnumToValue(TipoAmbiente()));
  FControleLote = CriarControleLoteEscrituracao(conexao, Escrituracao());
  FControleXML = CriarControleXMLPasso(CodigoEmpresa(), Escrituracao());

  FGerouErroEnvio = false;
  FLocalAtual.clear();
  FMensagemErro.clear();
  FEvento = "ConsultaLoteEventos" + PegarSufixoEscrituracao();
  FStatusLote = kStatusValidada;
  const TnValor xml = linha.FieldByName("XML").Valor();
  FXML = xml.EhNulo() ? std::string() : DescompactarXML(xml.ComoString());
  FXMLRetorno.clear();
  FCodigoRespostaConsulta = kRespostaConsultaAguardando;
  FEventoLote = linha.FieldByName("EVENTOLOTE").Valor().ComoString();
  FNumTentaEnvioConsultaLote = TnTentativasLote::DaLinha(linha);
  FProtocoloLoteEnviado = linha.FieldByName("PROTOCOLO").Valor().ComoString();

  CarregarCertificadoServicoLote(*FControleEnvio, CodigoEmpresa(), FEventoLote);
  CarregarCertificadoPasso(*FControleXML, CodigoEmpresa(), Escrituracao());
  FNumTentaEnvioConsultaLote.Tentar();
}

void TnConsultarLoteEvento::LiberarLote() {
  FBlock.reset();
  FControleXML.reset();
  FControleLote.reset();
  FControleEnvio.reset();
  FListaOcorrencias.reset();
  FListaRubricasEvento.reset();
  FListaCPFEventoFechamento.reset();
  FListaEventosLote.reset();
}

void TnConsultarLoteEvento::RegistrarFalha(const char* modelo, const std::string& erro, bool ocorrenciasEventos) {
  FGerouErroEnvio = true;
  FMensagemErro = FormatarMensagemLote(modelo, FLocalAtual, erro);
  FListaOcorrencias->MontarSqlFalhaLote(*FBlock, FMensagemErro, ocorrenciasEventos);
}

void TnConsultarLoteEvento::EnfileirarUpdateLote(bool processadoAgora) {
  TnSqleSocialEventosLote::EnfileirarUpdateConsultaLote(
      *FBlock, CodigoEmpresa(), FCodigoeSocialTransacaoLote, FStatusLote, FCodigoRespostaConsulta,
      FNumTentaEnvioConsultaLote.tentativas, FNumTentaEnvioConsultaLote.falhas,
      processadoAgora ? std::optional<TnDataHora>(TnDataHora::Agora()) : std::nullopt);
}

void TnConsultarLoteEvento::ConsultarLote() {
  TnContextoHost& contexto = TnContextoHost::Atual();
  TnDMConexao& conexao = contexto.Conexao();
  const bool reinf = Escrituracao() == kEscrituracaoReinf;
  FBlock = std::make_unique<TConvBlockCommand>(conexao);
  FBlock->LimparCommands();
  conexao.StartTransaction(1);
  try {
    try {
      if (FControleEnvio->ConsultaPrecisaXML()) {
        FLocalAtual = kLocalGerandoXMLConsultaLote;
        const std::string consulta = MontarConsultaLoteEventos(contexto, FProtocoloLoteEnviado);
        if (consulta.empty()) throw std::runtime_error(kMsgXMLConsultaLoteVazio);
        if (EhLogar()) Logar("TnConsultarLoteEvento", "XML de Envio da Consulta de Lote " + consulta);
        FLocalAtual = kLocalValidarXMLConsultaLote;
        ValidarXMLEvento(contexto, consulta);
        FLocalAtual = kLocalEnviarXMLConsultaLote;
        FXMLRetorno = FControleEnvio->ConsultarLote(consulta);
      } else {
        FLocalAtual = kLocalEnviarConsultaLote;
        FXMLRetorno = FControleEnvio->ConsultarLote(FProtocoloLoteEnviado);
      }
      FXMLRetorno = RemoverColcheteAngular(FXMLRetorno);
      if (EhLogar()) Logar("TnConsultarLoteEvento", "XML de Retorno da Consulta de Lote " + FXMLRetorno);
      FLocalAtual = kLocalAtualizarXMLLote;
      TnSqleSocialEventosLote::EnfileirarXMLRetornoTransacao(*FBlock, CodigoEmpresa(), FCodigoeSocialTransacaoLote,
                                                             FXMLRetorno);
    } catch (const std::exception& e) {
      if (!conexao.InTransaction(1)) throw;
      const bool rejeita = FNumTentaEnvioConsultaLote.Falhou();
      FStatusLote = rejeita ? (reinf ? kStatusRejeitadaConsulta : kStatusRejeitada)
                            : (reinf ? kStatusFalhaComunicacaoConsulta : kStatusFalhaComunicacao);
      // The events learn of it once the batch is given up.
      RegistrarFalha(rejeita ? kMsgConsultaVariasTentativas : kMsgConsultaNovasTentativas, e.what(), rejeita);
    }

    if (!FGerouErroEnvio) {
      try {
        FLocalAtual = kLocalProcessarRetornoConsultaLote;
        TnControleLote& leitor = *FControleLote;
        leitor.codigoEmpresa = CodigoEmpresa();
        leitor.codigoTransacaoLote = FCodigoeSocialTransacaoLote;
        leitor.retornoConsulta = FXMLRetorno;
        leitor.ocorrencias = FListaOcorrencias.get();
        leitor.rubricas = FListaRubricasEvento.get();
        leitor.cpfs = FListaCPFEventoFechamento.get();
        leitor.eventosLote = FListaEventosLote.get();
        leitor.ProcessarRetorno();
        FCodigoRespostaConsulta = leitor.codigoRespostaConsulta;
        FStatusLote = leitor.statusLote;
        FNumTentaEnvioConsultaLote.Processou();
      } catch (const std::exception& e) {
        if (!conexao.InTransaction(1)) throw;
        FListaOcorrencias->Limpar();
        FListaRubricasEvento->clear();
        FListaCPFEventoFechamento->clear();
        FListaEventosLote->clear();
        const bool rejeita = FNumTentaEnvioConsultaLote.Falhou();
        FStatusLote = rejeita ? kStatusRejeitada : kStatusValidada;
        RegistrarFalha(rejeita ? kMsgProcessamentoConsultaVariasTentativas : kMsgProcessamentoConsultaNovasTentativas,
                       e.what(), rejeita);
      }
    }

    EnfileirarUpdateLote(ProcessadoConsultaLote(FStatusLote));
    FBlock->ExecutarTodos();

    if (!FGerouErroEnvio) {
      FListaOcorrencias->MontarSqlExcluirOcorrenciasLote(*FBlock);
      EnfileirarRetornosEventosLote(*FBlock, *FListaEventosLote, true);
      FListaOcorrencias->MontarSqlGravarOcorrencias(*FBlock);
      TnSqleSocialEventosLote::EnfileirarRubricasEventos(*FBlock, *FListaRubricasEvento);
      TnSqleSocialEventosLote::EnfileirarCPFsEventosFechamento(*FBlock, *FListaCPFEventoFechamento);
      FBlock->ExecutarTodos();
    }

    if (FControleLote->reiniciarAmbiente) ReiniciarAmbienteEscrituracao(Escrituracao(), CodigoEmpresa());
    ExecutarAcoesPorEvento();
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

void TnConsultarLoteEvento::ExecutarAcoesPorEvento() {
  const TnMetaClasse* classe = TnRegistroClasse::Processo().Encontrar(kClasseAcoesPorEvento);
  std::unique_ptr<TnDM> dm = classe ? classe->Criar() : nullptr;
  auto* acoes = dynamic_cast<ITnAcoesPorEventoLote*>(dm.get());
  if (!acoes) {
    TnUtileSocialCfgServico::GetInstance()->GravarLog(CodigoEmpresa(), Escrituracao(),
                                                      CodigoUtilitario(TnUtilitariosTransmissaoEventos::tUtilConsultaLotes),
                                                      kMsgAcoesPorEventoAusentes);
    return;
  }
  acoes->SetDados(CodigoEmpresa(), FEventoLote, *FListaEventosLote);
  acoes->Executar();
}

// The return events of a processed eSocial batch, in a transaction of their
// own: a failure leaves the batch processed with a warning and its message.
void TnConsultarLoteEvento::AplicarRetornoEventos() {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  FBlock = std::make_unique<TConvBlockCommand>(conexao);
  FBlock->LimparCommands();
  conexao.StartTransaction(1);
  try {
    try {
      TControleEventoRetorno retorno(conexao, CodigoEmpresa());
      const TnResultadoEventoRetorno r = retorno.Executar(FXMLRetorno);
      if (!r.erros.empty()) {
        std::string texto;
        for (const std::string& e : r.erros) texto += (texto.empty() ? "" : " ") + e;
        throw std::runtime_error(texto);
      }
    } catch (const std::exception& e) {
      if (!conexao.InTransaction(1)) throw;
      FMensagemErro = e.what();
      FStatusLote = kStatusProcessadoAdvertencia;
      EnfileirarUpdateLote(true);
      FListaOcorrencias->MontarSqlFalhaLote(*FBlock, FMensagemErro, false);
    }
    FBlock->ExecutarTodos();
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

}  // namespace ostrel

namespace nConsultarLoteEvento_U {
namespace {
ostrel::TnCriadorUtilitario gAnteriorConsultaLote;
}  // namespace
void Inicializar() {
  gAnteriorConsultaLote = ostrel::TnFabricaUtilitarioTransmissaoEventos::Registrar(
      ostrel::TnUtilitariosTransmissaoEventos::tUtilConsultaLotes,
      [] { return std::make_unique<ostrel::TnConsultarLoteEvento>(); });
}
void Finalizar() {
  ostrel::TnFabricaUtilitarioTransmissaoEventos::Registrar(ostrel::TnUtilitariosTransmissaoEventos::tUtilConsultaLotes,
                                                          std::move(gAnteriorConsultaLote));
}
}  // namespace nConsultarLoteEvento_U
