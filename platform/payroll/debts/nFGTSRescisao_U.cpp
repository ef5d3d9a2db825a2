#include "nFGTSRescisao_U.h"

#include <algorithm>

#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

bool TnRuvUtilFGTSDigital::RescisaoNoFGTSDigital(TnData dataRescisao) const {
  return !dataRescisao.EhZero() && dataRescisao >= DataInicio();
}

bool TnRuvUtilFGTSDigital::CompetenciaNoFGTSDigital(TnData compet) const {
  return !compet.EhZero() && compet.InicioDoMes() >= DataInicio();
}

TnData TnRuvUtilFGTSDigital::DataInicio() const { return DataInicioFGTSDigital(); }

namespace {

// The debt rows of one termination: its contract share and the debt it is in.
constexpr const char* kChaveDebitosDaRescisao =
    " WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C AND F.DATALCTOCTR = :M AND F.TIPOFGTS = :T AND F.SEQ = :S";

TnDecimal DecimalOuZero(const TnValor& v) { return v.EhNulo() ? TnDecimal() : v.ComoDecimal(2); }

// The establishment of the contract at the date (FUNCLOCAL in force); null when
// none.
TnValor EstabelecimentoNaData(TnDMConexao& con, int empresa, int contrato, TnData data) {
  auto ds = con.Abrir(
      "SELECT L.CODIGOESTAB FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = :E AND L.CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCLOCAL",
                           .coluna = "DATATRANSF",
                           .linha = "L",
                           .sub = "",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":D"}),
      {{"E", empresa}, {"C", contrato}, {"D", data}}, 1);
  return ds->IsEmpty() ? TnValor() : ds->Valor(0);
}

}  // namespace

bool ParcelaDebitoFGTSQuitada(TnDMConexao& con, const TnParcelaDebitoFGTS& p) {
  return !con.Abrir(std::string("SELECT F.CHAVEDEBITOFGTS FROM DEBITOFGTSFUNC F JOIN CREDITOFGTS R ON R.CODIGOEMPRESA = "
                                "F.CODIGOEMPRESA AND R.CHAVEDEBITOFGTS = F.CHAVEDEBITOFGTS") +
                        kChaveDebitosDaRescisao,
                    {{"E", p.empresa}, {"C", p.contrato}, {"M", p.data}, {"T", p.tipo}, {"S", p.seq}}, 1)
              ->IsEmpty();
}

void InserirParcelaDebitoFGTS(TnDMConexao& con, const TnParcelaDebitoFGTS& p) {
  TnContextoHost& contexto = TnContextoHost::Atual();
  con.Executar(
      "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CHAVEDEBITOFGTS, "
      "CODIGOPERCALCULO, VALORDEVIDO, CHAVEORIGEM, CODIGOUSUARIO, DATAHORALCTO) VALUES (:E, :C, :M, :T, :S, :K, "
      ":P, :V, :ORIGEM, :U, :AGORA)",
      {{"E", p.empresa},
       {"C", p.contrato},
       {"M", p.data},
       {"T", p.tipo},
       {"S", p.seq},
       {"K", p.chaveDebito},
       {"P", p.perCalculo ? TnValor(p.perCalculo) : TnValor()},
       {"V", p.valor},
       {"ORIGEM", p.origem},
       {"U", TnValor(std::max(contexto.CodigoUsuario(), 0))},
       {"AGORA", TnValor(TnDataHora::Agora())}});
}

TnRuvGerarFGTSRescisao::TnRuvGerarFGTSRescisao(int empresa, int contrato, int sequencia, TnData compet, TnData dataPgto,
                                               TnAviso* avisos)
    : empresa_(empresa),
      contrato_(contrato),
      sequencia_(sequencia),
      compet_(compet.InicioDoMes()),
      dataPgto_(dataPgto),
      avisos_(avisos) {}

std::string TnRuvGerarFGTSRescisao::ChaveOrigem(int empresa, int contrato, int sequencia) {
  return "RESCISAO|" + std::to_string(empresa) + "|" + std::to_string(contrato) + "|" + std::to_string(sequencia);
}

void TnRuvGerarFGTSRescisao::Executar() {
  TnContextoHost& contexto = TnContextoHost::Atual();
  TnDMConexao& con = contexto.Conexao();
  valor_ = TnDecimal();
  auto rescisao = con.Abrir(
      "SELECT TIPORESCISAO, VALORMESANT, VALORMES, VALORINDEN, VALORMULTA, CODIGOPERCALCULO FROM RESCISAO WHERE "
      "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S",
      {{"E", empresa_}, {"C", contrato_}, {"S", sequencia_}}, 1);
  if (rescisao->IsEmpty()) throw EnRegraFolha(kMsgRescisaoNaoEncontradaFGTS);
  const int tipo = rescisao->Valor(0).ComoInteger() == 1 ? kTipoFGTSRescisaoNormal : kTipoFGTSRescisaoComplementar;
  TnDecimal total;
  for (int i = 1; i <= 4; ++i) total = total + DecimalOuZero(rescisao->Valor(i));
  const TnParametros chave{{"E", empresa_}, {"C", contrato_}, {"M", compet_}, {"T", tipo}, {"S", sequencia_}};
  const bool quitado = ParcelaDebitoFGTSQuitada(
      con, {.empresa = empresa_, .contrato = contrato_, .data = compet_, .tipo = tipo, .seq = sequencia_});
  if (quitado) throw EnRegraFolha(kMsgDebitoFGTSRescisaoQuitado);
  con.StartTransaction(1);
  try {
    con.Executar(std::string("DELETE FROM DEBITOFGTS WHERE CODIGOEMPRESA = :E AND CHAVEDEBITOFGTS IN (SELECT "
                             "F.CHAVEDEBITOFGTS FROM DEBITOFGTSFUNC F") +
                     kChaveDebitosDaRescisao + ")",
                 chave);
    con.Executar(std::string("DELETE FROM DEBITOFGTSFUNC F") + kChaveDebitosDaRescisao, chave);
    if (total.Sinal() > 0) {
      auto maior = con.Abrir("SELECT MAX(CHAVEDEBITOFGTS) FROM DEBITOFGTS WHERE CODIGOEMPRESA = :E", {{"E", empresa_}});
      const int chaveDebito = (maior->IsEmpty() || maior->Valor(0).EhNulo() ? 0 : maior->Valor(0).ComoInteger()) + 1;
      const std::string origem = ChaveOrigem(empresa_, contrato_, sequencia_);
      const TnValor usuario(std::max(contexto.CodigoUsuario(), 0));
      const TnValor agora(TnDataHora::Agora());
      con.Executar(
          "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, DATALCTOCTR, DATAFINAL, "
          "DATAVENCIMENTO, VALORDEBITO, FORMADEBITO, SITUACAODEBITO, CHAVEORIGEM, CODIGOUSUARIO, DATAHORADEBITO, "
          "ORIGEMDADO) VALUES (:E, :K, :ESTAB, :M, :FIM, :VENC, :V, 1, 1, :ORIGEM, :U, :AGORA, 1)",
          {{"E", empresa_},
           {"K", chaveDebito},
           {"ESTAB", EstabelecimentoNaData(con, empresa_, contrato_, dataPgto_.EhZero() ? compet_ : dataPgto_)},
           {"M", compet_},
           {"FIM", compet_.FimDoMes()},
           {"VENC", dataPgto_.EhZero() ? TnValor() : TnValor(dataPgto_)},
           {"V", total},
           {"ORIGEM", origem},
           {"U", usuario},
           {"AGORA", agora}});
      InserirParcelaDebitoFGTS(con, {.empresa = empresa_,
                                     .contrato = contrato_,
                                     .data = compet_,
                                     .tipo = tipo,
                                     .seq = sequencia_,
                                     .chaveDebito = chaveDebito,
                                     .perCalculo = rescisao->Valor(5).EhNulo() ? 0 : rescisao->Valor(5).ComoInteger(),
                                     .valor = total,
                                     .origem = origem});
    }
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
  valor_ = total;
  if (avisos_ && total.Sinal() <= 0)
    avisos_->AddAviso(kMsgRescisaoSemFGTS, std::to_string(empresa_), std::to_string(contrato_));
}

}  // namespace payroll
