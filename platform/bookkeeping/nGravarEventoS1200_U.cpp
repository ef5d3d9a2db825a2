#include "nGravarEventoS1200_U.h"

#include <stdexcept>

#include "nCamadaESocial_U.h"
#include "nChavesTransacao_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// Statuses of a transaction that no longer stands for its event.
constexpr const char* kStatusSemValor = "2, 3, 5, 9, 10, 11, 13";

bool TodosCPF(std::string_view cpf) {
  const std::string_view t = ApararEspacos(cpf);
  return t.empty() || IguaisSemCaixa(t, kTodosCPF);
}

std::string SoDigitosGravarEventoS1200(std::string_view texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

}  // namespace

TnMarcasEnvioESocial::TnMarcasEnvioESocial(TnDMConexao& conexao, int evento)
    : conexao_(conexao), evento_(evento), bloco_(conexao) {
  if (evento != 1200 && evento != 1210)
    throw std::invalid_argument("Evento sem marca de envio: " + std::to_string(evento));
}

TnMarcasEnvioESocial::~TnMarcasEnvioESocial() = default;

std::string TnMarcasEnvioESocial::Coluna() const { return "GEROUTRANSACAOESOCIAL" + std::to_string(evento_); }

void TnMarcasEnvioESocial::AtualizarFuncPerCalculoEnviadaEsocial(int codigoEmpresa, TnData compet, int contrato,
                                                                 std::string_view cpf) {
  TnParametros p{{"pCodigoEmpresa", codigoEmpresa},
                 {"pInicio", compet.InicioDoMes()},
                 {"pFim", compet.InicioDoMes().SomarMeses(1)}};
  std::string sql = "UPDATE FUNCPERCALCULO SET " + Coluna() +
                    " = '0' WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOPERCALCULO IN (SELECT PC.CODIGOPERCALCULO "
                    "FROM PERIODOCALCULO PC WHERE PC.CODIGOEMPRESA = :pCodigoEmpresa AND PC.COMPET >= :pInicio AND "
                    "PC.COMPET < :pFim)";
  if (contrato != 0) {
    sql += " AND CODIGOFUNCCONTR = :pCodigoFuncContr";
    p.Adicionar("pCodigoFuncContr", contrato);
  }
  RestringirCPF(sql, p, cpf);
  bloco_.Adicionar(std::move(sql), std::move(p));
}

// The contracts of the worker's CPF, compared by its digits (the registry
// keeps it masked: 111.444.777-35).
void TnMarcasEnvioESocial::RestringirCPF(std::string& sql, TnParametros& p, std::string_view cpf) {
  if (TodosCPF(cpf)) return;
  sql +=
      " AND CODIGOFUNCCONTR IN (SELECT FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON "
      "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND "
      "REPLACE(REPLACE(REPLACE(FP.CPFFUNC, '.', ''), '-', ''), ' ', '') = :pCPF)";
  p.Adicionar("pCPF", SoDigitosGravarEventoS1200(cpf));
}

void TnMarcasEnvioESocial::AtualizarReciboIntermitenteEnviadaEsocial(int codigoEmpresa, int contrato, TnData compet,
                                                                     std::string_view cpf) {
  TnParametros p{{"pCodigoEmpresa", codigoEmpresa},
                 {"pInicio", compet.InicioDoMes()},
                 {"pFim", compet.InicioDoMes().SomarMeses(1)}};
  std::string sql = "UPDATE RECIBOINTERMITENTE SET " + Coluna() +
                    " = '0' WHERE CODIGOEMPRESA = :pCodigoEmpresa AND COMPET >= :pInicio AND COMPET < :pFim";
  if (contrato != 0) {
    sql += " AND CODIGOFUNCCONTR = :pCodigoFuncContr";
    p.Adicionar("pCodigoFuncContr", contrato);
  }
  RestringirCPF(sql, p, cpf);
  bloco_.Adicionar(std::move(sql), std::move(p));
}

void TnMarcasEnvioESocial::AtualizarTerceiroPgtoEnviadaEsocial(int codigoEmpresa, TnData compet, int codigoTerc,
                                                               std::string_view cpf) {
  if (!TodosCPF(cpf)) throw std::invalid_argument("Pagamentos de terceiros são escolhidos pelo código, não pelo CPF");
  TnParametros p{{"pCodigoEmpresa", codigoEmpresa},
                 {"pInicio", compet.InicioDoMes()},
                 {"pFim", compet.InicioDoMes().SomarMeses(1)}};
  std::string sql = "UPDATE TERCEIROPGTO SET " + Coluna() +
                    " = '0' WHERE CODIGOEMPRESA = :pCodigoEmpresa AND COMPET >= :pInicio AND COMPET < :pFim";
  if (codigoTerc != 0) {
    sql += " AND CODIGOTERC = :pCodigoTerc";
    p.Adicionar("pCodigoTerc", codigoTerc);
  }
  bloco_.Adicionar(std::move(sql), std::move(p));
}

namespace {
const char* TabelaPeriodicaCPF(std::string_view evento) {
  if (evento == "S-1200") return "ESOCIALDADOSS1200";
  if (evento == "S-1210") return "ESOCIALDADOSS1210";
  throw std::invalid_argument("Evento periódico sem CPF: " + std::string(evento));
}
}  // namespace

std::optional<TnTransacaoPeriodicaCPF> TransacaoPeriodicaCPF(TnDMConexao& conexao, int codigoEmpresa,
                                                             std::string_view evento, TnData compet,
                                                             std::string_view cpf, int indApuracao) {
  const char* tabela = TabelaPeriodicaCPF(evento);
  std::string sql = std::string("SELECT T.CODIGOESOCIALTRANSACAO, T.STATUS FROM ") + tabela +
                    " D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = "
                    "D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = :E AND D.COMPET = :C AND D.CPFFUNC = :CPF AND "
                    "T.EVENTO = :EV AND T.STATUS NOT IN (" + std::string(kStatusSemEfeito) + ")";
  TnParametros p{{"E", codigoEmpresa},
                 {"C", compet.InicioDoMes()},
                 {"CPF", SoDigitosGravarEventoS1200(cpf)},
                 {"EV", std::string(evento)}};
  if (evento == "S-1200") {
    sql += " AND D.INDAPURACAO = :I";
    p.Adicionar("I", indApuracao);
  }
  auto ds = conexao.Abrir(sql + " ORDER BY T.CODIGOESOCIALTRANSACAO DESC", p, 1);
  if (ds->IsEmpty()) return std::nullopt;
  return TnTransacaoPeriodicaCPF{ds->FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64(),
                                 ds->FieldByName("STATUS").ComoInteger()};
}

std::int64_t GravarEventoPeriodicoCPF(TnContextoHost& contexto, int codigoEmpresa, std::string_view evento,
                                      TnData compet, std::string_view cpf, int operacao, int indApuracao,
                                      std::string_view origem) {
  const std::string digitos = SoDigitosGravarEventoS1200(cpf);
  if (digitos.empty()) throw std::invalid_argument("CPF não informado para o evento " + std::string(evento));
  const char* tabela = TabelaPeriodicaCPF(evento);
  const TnData mes = compet.InicioDoMes();
  TnDMConexao& conexao = contexto.Conexao();
  if (const auto existente = TransacaoPeriodicaCPF(conexao, codigoEmpresa, evento, mes, digitos, indApuracao)) {
    if (existente->status != kStatusProcessado && existente->status != kStatusProcessadoAdvertencia) return 0;
    return RetificarTransacao(eSocialRuv(contexto), codigoEmpresa, existente->codigo, evento);
  }
  TnOperacaoESocial op;
  op.codigoEmpresa = codigoEmpresa;
  op.tabela = tabela;
  op.evento = std::string(evento);
  op.tipoOperacao = operacao;
  op.descricao = std::string(evento) + " do CPF " + digitos + " da competência " + mes.ParaTextoMesAno();
  op.modulo = std::string(origem);
  op.chave = {{"COMPET", TnValor(mes)}, {"CPFFUNC", digitos}};
  if (evento == "S-1200") op.chave.push_back({"INDAPURACAO", indApuracao});
  op.campos = op.chave;
  CamadaESocial(contexto).GravarOperacao(conexao, op);
  const auto gravada = TransacaoPeriodicaCPF(conexao, codigoEmpresa, evento, mes, digitos, indApuracao);
  return gravada ? gravada->codigo : 0;
}

std::int64_t TnRuveSocialGravarEventoS1200::GravarEventoS1200(TnContextoHost& contexto, int codigoEmpresa,
                                                              TnData compet, std::string_view cpf, int operacao,
                                                              int indApuracao, std::string_view origem) {
  return GravarEventoPeriodicoCPF(contexto, codigoEmpresa, "S-1200", compet, cpf, operacao, indApuracao, origem);
}

TnRuveSocialGravarEventoS1200::TnRuveSocialGravarEventoS1200(TnDMConexao& conexao, std::string /*codigoEmpresa*/,
                                                             TnData /*competencia*/, int /*contrato*/,
                                                             bool /*somenteEmpresa*/)
    : TnMarcasEnvioESocial(conexao, 1200) {}

TnValor TnRuveSocialGravarEventoS1200::PegarEventoRemuneracaoCompetencia(TnDMConexao& conexao, int codigoEmpresa,
                                                                         TnData compet, std::string_view campo) {
  const std::string coluna = EmMaiusculas(ApararEspacos(campo));
  if (coluna != "CODIGOESOCIALTRANSACAO" && coluna != "RECIBO" && coluna != "STATUS")
    throw std::invalid_argument("Coluna da remuneração inválida: " + std::string(campo));
  auto ds = conexao.Abrir(
      "SELECT T." + coluna +
          " FROM ESOCIALDADOSS1200 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
          "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = :pCodigoEmpresa AND "
          "D.COMPET >= :pInicio AND D.COMPET < :pFim AND T.STATUS NOT IN (" +
          std::string(kStatusSemValor) + ") ORDER BY T.CODIGOESOCIALTRANSACAO",
      {{"pCodigoEmpresa", codigoEmpresa},
       {"pInicio", compet.InicioDoMes()},
       {"pFim", compet.InicioDoMes().SomarMeses(1)}},
      1);
  if (ds->IsEmpty()) return TnValor();
  return ds->Fields(0).Valor();
}

bool TnRuveSocialGravarEventoS1200::RemuneracaoEnviadaCompetencia(TnDMConexao& conexao, int codigoEmpresa,
                                                                  TnData compet, int indApuracao) {
  // A yearly assessment (the 13th salary) is the year's.
  const TnData inicio = indApuracao == 2 ? TnData::DeAnoMesDia(compet.Ano(), 1, 1) : compet.InicioDoMes();
  const TnData fim = indApuracao == 2 ? inicio.SomarMeses(12) : inicio.SomarMeses(1);
  auto ds = conexao.Abrir(
      "SELECT 1 FROM ESOCIALDADOSS1200 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
      "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = :pCodigoEmpresa AND "
      "D.COMPET >= :pInicio AND D.COMPET < :pFim AND D.INDAPURACAO = :pIndApuracao AND T.STATUS IN (:pEnviada, "
      ":pProcessado, :pAdvertencia)",
      {{"pCodigoEmpresa", codigoEmpresa},
       {"pInicio", inicio},
       {"pFim", fim},
       {"pIndApuracao", indApuracao},
       {"pEnviada", kStatusEnviada},
       {"pProcessado", kStatusProcessado},
       {"pAdvertencia", kStatusProcessadoAdvertencia}},
      1);
  return !ds->IsEmpty();
}

TnRuveSocialMarcasS1210::TnRuveSocialMarcasS1210(TnDMConexao& conexao, std::string /*codigoEmpresa*/,
                                                 TnData /*competencia*/, int /*contrato*/, bool /*somenteEmpresa*/)
    : TnMarcasEnvioESocial(conexao, 1210) {}

}  // namespace bookkeeping
