#include "nSqleSocialEventosLote_U.h"

#include "nCompactacaoXML_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kChaveTransacaoLoteSql =
    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO";

TnParametros ChaveEventosLote(int codigoEmpresa, std::int64_t codigo) {
  return TnParametros{{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)}};
}

}  // namespace

std::string TnSqleSocialEventosLote::PegarSqlUpdateStatusIDEvento() {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS") + kChaveTransacaoLoteSql;
}

std::string TnSqleSocialEventosLote::PegarSqlUpdateVinculoEventoLote() {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, CODIGOESOCIALTRANSACAOLOTE = "
                     ":CODIGOESOCIALTRANSACAOLOTE") +
         kChaveTransacaoLoteSql;
}

std::string TnSqleSocialEventosLote::PegarSqlUpdateEventoSemLote() {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, CODIGOESOCIALTRANSACAOLOTE = NULL") +
         kChaveTransacaoLoteSql;
}

std::string TnSqleSocialEventosLote::PegarSqlUpdateStatusLote() {
  // A new batch's attempt counter reads 0 from its first status on.
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, NUMTENTAENVIOCONSULTALOTE = "
                     "COALESCE(NUMTENTAENVIOCONSULTALOTE, 0)") +
         kChaveTransacaoLoteSql + " AND OPERACAO = 6";
}

std::string TnSqleSocialEventosLote::PegarSqlInsertXML() {
  // The transaction's own row is the one-row source: no row is made for a
  // transaction that does not exist, and none twice.
  return "INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO) SELECT T.CODIGOEMPRESA, "
         "T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND "
         "T.CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO AND NOT EXISTS (SELECT 1 FROM ESOCIALXML X WHERE "
         "X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO)";
}

std::string TnSqleSocialEventosLote::PegarSqlSubstituirXML() { return SqlSubstituirPedacoXML(); }

std::string TnSqleSocialEventosLote::PegarSqlUpdateXML(int tipoCon) { return SqlAcrescentarPedacoXML(tipoCon); }

namespace {

void EnfileirarStatusEventosLote(TBlockCommand& bloco, const std::string& sql, int codigoEmpresa, std::int64_t codigo,
                                 int status, const TnValor& lote = {}) {
  TnParametros p = ChaveEventosLote(codigoEmpresa, codigo);
  p.Adicionar("STATUS", status);
  if (!lote.EhNulo()) p.Adicionar("CODIGOESOCIALTRANSACAOLOTE", lote);
  bloco.Adicionar(sql, p);
}

}  // namespace

void TnSqleSocialEventosLote::EnfileirarUpdateIDEvento(TBlockCommand& bloco, int codigoEmpresa, std::int64_t codigo,
                                                       const std::string& id) {
  TnParametros p = ChaveEventosLote(codigoEmpresa, codigo);
  p.Adicionar("IDEVENTO", id);
  bloco.Adicionar(std::string("UPDATE ESOCIALTRANSACAO SET IDEVENTO = :IDEVENTO") + kChaveTransacaoLoteSql, p);
}

void TnSqleSocialEventosLote::EnfileirarUpdateStatusIDEvento(TBlockCommand& bloco, int codigoEmpresa,
                                                             std::int64_t codigo, int status) {
  EnfileirarStatusEventosLote(bloco, PegarSqlUpdateStatusIDEvento(), codigoEmpresa, codigo, status);
}

void TnSqleSocialEventosLote::EnfileirarUpdateVinculoEventoLote(TBlockCommand& bloco, int codigoEmpresa,
                                                                std::int64_t codigo, int status,
                                                                std::int64_t codigoLote) {
  EnfileirarStatusEventosLote(bloco, PegarSqlUpdateVinculoEventoLote(), codigoEmpresa, codigo, status,
                              TnValor(codigoLote));
}

void TnSqleSocialEventosLote::EnfileirarUpdateEventoSemLote(TBlockCommand& bloco, int codigoEmpresa,
                                                            std::int64_t codigo, int status) {
  EnfileirarStatusEventosLote(bloco, PegarSqlUpdateEventoSemLote(), codigoEmpresa, codigo, status);
}

void TnSqleSocialEventosLote::EnfileirarUpdateStatusLote(TBlockCommand& bloco, int codigoEmpresa,
                                                         std::int64_t codigoLote, int status) {
  EnfileirarStatusEventosLote(bloco, PegarSqlUpdateStatusLote(), codigoEmpresa, codigoLote, status);
}

std::size_t TnSqleSocialEventosLote::EnfileirarXMLEmPedacos(TBlockCommand& bloco, int codigoEmpresa,
                                                           std::int64_t codigo, std::string_view compactado) {
  const std::vector<std::string> pedacos = DividirEmPedacos(compactado);
  if (pedacos.empty()) return 0;
  const TnParametros chave = ChaveEventosLote(codigoEmpresa, codigo);
  bloco.Adicionar(PegarSqlInsertXML(), chave);
  const std::string acrescentar = PegarSqlUpdateXML(bloco.Conexao().PegarTipoCon());
  for (std::size_t i = 0; i < pedacos.size(); ++i) {
    TnParametros p = chave;
    p.Adicionar("PEDACO", pedacos[i]);
    bloco.Adicionar(i == 0 ? PegarSqlSubstituirXML() : acrescentar, p);
  }
  return pedacos.size();
}

std::size_t TnSqleSocialEventosLote::EnfileirarXMLTransacao(TBlockCommand& bloco, int codigoEmpresa,
                                                           std::int64_t codigo, std::string_view xml) {
  return EnfileirarXMLEmPedacos(bloco, codigoEmpresa, codigo, CompactarXML(xml));
}

// ---- The outcome of a batch's send and query.

namespace {

constexpr const char* kChaveLinhaLoteSql =
    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO AND OPERACAO = 6";

void ContadorOuNuloEventosLote(TnParametros& p, const char* nome, std::optional<int> valor) {
  if (valor)
    p.Adicionar(nome, *valor);
  else
    p.Nulo(nome, TnTipoCampo::Integer);
}

void RespostaOuNulaEventosLote(TnParametros& p, int resposta) {
  if (resposta < 0)
    p.Nulo("CODIGORESPOSTAESOCIAL", TnTipoCampo::SmallInt);
  else
    p.Adicionar("CODIGORESPOSTAESOCIAL", resposta);
}

void DataOuNulaEventosLote(TnParametros& p, const char* nome, std::optional<TnDataHora> data) {
  if (data)
    p.Adicionar(nome, *data);
  else
    p.Nulo(nome, TnTipoCampo::TimeStamp);
}

constexpr const char* kContadoresLoteSql =
    "NUMTENTAENVIOCONSULTALOTE = COALESCE(CAST(:NUMTENTAENVIOCONSULTALOTE AS INTEGER), NUMTENTAENVIOCONSULTALOTE), "
    "NUMFALHASENVIOCONSULTALOTE = COALESCE(CAST(:NUMFALHASENVIOCONSULTALOTE AS INTEGER), NUMFALHASENVIOCONSULTALOTE)";

}  // namespace

std::string TnSqleSocialEventosLote::PegarSqlUpdateEnvioLote() {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, CODIGORESPOSTAESOCIAL = :CODIGORESPOSTAESOCIAL, "
                     "PROTOCOLO = :PROTOCOLO, ") +
         kContadoresLoteSql + ", DATAENVIO = :DATAENVIO" + kChaveLinhaLoteSql;
}

std::string TnSqleSocialEventosLote::PegarSqlUpdateEnvioTransacoesDoLote() {
  return "UPDATE ESOCIALTRANSACAO SET DATAENVIO = :DATAENVIO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
         "CODIGOESOCIALTRANSACAOLOTE = :CODIGOESOCIALTRANSACAOLOTE";
}

std::string TnSqleSocialEventosLote::PegarSqlUpdateEventoLote() {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, CODIGORESPOSTAESOCIAL = :CODIGORESPOSTAESOCIAL, "
                     "RECIBO = COALESCE(CAST(:RECIBO AS VARCHAR(36)), RECIBO), DATARETORNO = :DATARETORNO") +
         kChaveTransacaoLoteSql;
}

std::string TnSqleSocialEventosLote::PegarSqlUpdateConsultaLote() {
  return std::string("UPDATE ESOCIALTRANSACAO SET STATUS = :STATUS, CODIGORESPOSTAESOCIAL = :CODIGORESPOSTAESOCIAL, ") +
         kContadoresLoteSql + ", DATARETORNO = :DATARETORNO" + kChaveLinhaLoteSql;
}

std::string TnSqleSocialEventosLote::PegarSqlInsertXMLRetorno() { return SqlSubstituirPedacoXML(TnColunaXML::Retorno); }

std::string TnSqleSocialEventosLote::PegarSqlUpdateXMLRetorno(int tipoCon) {
  return SqlAcrescentarPedacoXML(tipoCon, TnColunaXML::Retorno);
}

void TnSqleSocialEventosLote::EnfileirarUpdateEnvioLote(TBlockCommand& bloco, int codigoEmpresa,
                                                        std::int64_t codigoLote, int status, int resposta,
                                                        const std::string& protocolo, std::optional<int> tentativas,
                                                        std::optional<int> falhas, TnDataHora momento) {
  TnParametros p = ChaveEventosLote(codigoEmpresa, codigoLote);
  p.Adicionar("STATUS", status);
  RespostaOuNulaEventosLote(p, resposta);
  if (protocolo.empty())
    p.Nulo("PROTOCOLO", TnTipoCampo::String);
  else
    p.Adicionar("PROTOCOLO", protocolo);
  ContadorOuNuloEventosLote(p, "NUMTENTAENVIOCONSULTALOTE", tentativas);
  ContadorOuNuloEventosLote(p, "NUMFALHASENVIOCONSULTALOTE", falhas);
  p.Adicionar("DATAENVIO", momento);
  bloco.Adicionar(PegarSqlUpdateEnvioLote(), p);
}

void TnSqleSocialEventosLote::EnfileirarUpdateEnvioTransacoesDoLote(TBlockCommand& bloco, int codigoEmpresa,
                                                                    std::int64_t codigoLote, TnDataHora momento) {
  bloco.Adicionar(PegarSqlUpdateEnvioTransacoesDoLote(),
                  {{"DATAENVIO", momento},
                   {"CODIGOEMPRESA", codigoEmpresa},
                   {"CODIGOESOCIALTRANSACAOLOTE", TnValor(codigoLote)}});
}

void TnSqleSocialEventosLote::EnfileirarUpdateEventoLote(TBlockCommand& bloco, const TnEventoLote& evento,
                                                         std::optional<TnDataHora> data) {
  TnParametros p = ChaveEventosLote(evento.codigoEmpresa, evento.codigoTransacao);
  p.Adicionar("STATUS", evento.status);
  RespostaOuNulaEventosLote(p, evento.resultadoInteiro);
  if (evento.resultadoTexto.empty())
    p.Nulo("RECIBO", TnTipoCampo::String);
  else
    p.Adicionar("RECIBO", evento.resultadoTexto.substr(0, 36));
  DataOuNulaEventosLote(p, "DATARETORNO", data);
  bloco.Adicionar(PegarSqlUpdateEventoLote(), p);
}

void TnSqleSocialEventosLote::EnfileirarUpdateConsultaLote(TBlockCommand& bloco, int codigoEmpresa,
                                                           std::int64_t codigoLote, int status, int resposta,
                                                           std::optional<int> tentativas, std::optional<int> falhas,
                                                           std::optional<TnDataHora> processado) {
  TnParametros p = ChaveEventosLote(codigoEmpresa, codigoLote);
  p.Adicionar("STATUS", status);
  RespostaOuNulaEventosLote(p, resposta);
  ContadorOuNuloEventosLote(p, "NUMTENTAENVIOCONSULTALOTE", tentativas);
  ContadorOuNuloEventosLote(p, "NUMFALHASENVIOCONSULTALOTE", falhas);
  DataOuNulaEventosLote(p, "DATARETORNO", processado);
  bloco.Adicionar(PegarSqlUpdateConsultaLote(), p);
}

std::size_t TnSqleSocialEventosLote::EnfileirarXMLRetornoTransacao(TBlockCommand& bloco, int codigoEmpresa,
                                                                  std::int64_t codigo, std::string_view xml) {
  const std::vector<std::string> pedacos = DividirEmPedacos(CompactarXML(xml));
  if (pedacos.empty()) return 0;
  const TnParametros chave = ChaveEventosLote(codigoEmpresa, codigo);
  bloco.Adicionar(PegarSqlInsertXML(), chave);
  const std::string acrescentar = PegarSqlUpdateXMLRetorno(bloco.Conexao().PegarTipoCon());
  for (std::size_t i = 0; i < pedacos.size(); ++i) {
    TnParametros p = chave;
    p.Adicionar("PEDACO", pedacos[i]);
    bloco.Adicionar(i == 0 ? PegarSqlInsertXMLRetorno() : acrescentar, p);
  }
  return pedacos.size();
}

void TnSqleSocialEventosLote::MontarSqlExcluirRubricasEvento(TBlockCommand& bloco, int codigoEmpresa,
                                                             std::int64_t codigo) {
  bloco.Adicionar(std::string("DELETE FROM ESOCIALTRANSACAORETORNORUBRICA") + kChaveTransacaoLoteSql,
                  ChaveEventosLote(codigoEmpresa, codigo));
}

void TnSqleSocialEventosLote::MontarSqlInserirRubricaEvento(TBlockCommand& bloco,
                                                            const TnRubricaRetornoEventoLote& rubrica, int seq) {
  TnParametros p = ChaveEventosLote(rubrica.codigoEmpresa, rubrica.codigoTransacao);
  p.Adicionar("SEQ", seq);
  p.Adicionar("CODIGORUBRICA", rubrica.codigoRubrica.substr(0, 30));
  p.Adicionar("IDETABRUBR", rubrica.idTabelaRubrica.substr(0, 8));
  bloco.Adicionar(
      "INSERT INTO ESOCIALTRANSACAORETORNORUBRICA (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQ, CODIGORUBRICA, "
      "IDETABRUBR) VALUES (:CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO, :SEQ, :CODIGORUBRICA, :IDETABRUBR)",
      p);
}

void TnSqleSocialEventosLote::MontarSqlExcluirCPFsEventoFechamento(TBlockCommand& bloco, int codigoEmpresa,
                                                                   std::int64_t codigo) {
  bloco.Adicionar(std::string("DELETE FROM ESOCIALTRANSACAORETORNOCPF") + kChaveTransacaoLoteSql,
                  ChaveEventosLote(codigoEmpresa, codigo));
}

void TnSqleSocialEventosLote::MontarSqlInserirCPFEventoFechamento(TBlockCommand& bloco,
                                                                  const TnCPFEventoFechamento& cpf, int seq) {
  TnParametros p = ChaveEventosLote(cpf.codigoEmpresa, cpf.codigoTransacao);
  p.Adicionar("SEQ", seq);
  p.Adicionar("CPF", cpf.cpf.substr(0, 11));
  bloco.Adicionar(
      "INSERT INTO ESOCIALTRANSACAORETORNOCPF (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQ, CPF) VALUES "
      "(:CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO, :SEQ, :CPF)",
      p);
}

namespace {

// Walks a list in its order: a new transaction first clears its rows.
template <class Lista, class Excluir, class Inserir>
void EnfileirarPorTransacaoEventosLote(TBlockCommand& bloco, const Lista& lista, Excluir excluir, Inserir inserir) {
  bool primeira = true;
  std::int64_t anterior = 0;
  int seq = 0;
  for (const auto& item : lista) {
    if (primeira || item.codigoTransacao != anterior) {
      excluir(bloco, item.codigoEmpresa, item.codigoTransacao);
      primeira = false;
      anterior = item.codigoTransacao;
      seq = 0;
    }
    inserir(bloco, item, ++seq);
  }
}

}  // namespace

void TnSqleSocialEventosLote::EnfileirarRubricasEventos(TBlockCommand& bloco,
                                                        const TnListaRubricasRetornoEventoLote& rubricas) {
  EnfileirarPorTransacaoEventosLote(bloco, rubricas, &MontarSqlExcluirRubricasEvento, &MontarSqlInserirRubricaEvento);
}

void TnSqleSocialEventosLote::EnfileirarCPFsEventosFechamento(TBlockCommand& bloco,
                                                              const TnListaCPFEventoFechamento& cpfs) {
  EnfileirarPorTransacaoEventosLote(bloco, cpfs, &MontarSqlExcluirCPFsEventoFechamento, &MontarSqlInserirCPFEventoFechamento);
}

}  // namespace bookkeeping
