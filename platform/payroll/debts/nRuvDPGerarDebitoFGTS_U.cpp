#include "nRuvDPGerarDebitoFGTS_U.h"

#include <algorithm>
#include <map>

#include "nFGTSRescisao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace payroll {

using namespace fw;
using namespace report;

using payroll::InserirParcelaDebitoFGTS;
using payroll::ParcelaDebitoFGTSQuitada;

namespace {

constexpr const char* kChaveFunc =
    " WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C AND F.DATALCTOCTR = :D AND F.TIPOFGTS = :T AND F.SEQ = :S";

int Inteiro(const TnClientDataSet& ds, int campo) {
  const TnValor v = ds.Valor(campo);
  return v.EhNulo() ? 0 : v.ComoInteger();
}

}  // namespace

TnRuvDPGerarDebitoFGTS::TnRuvDPGerarDebitoFGTS() : cds_(std::make_unique<TnClientDataSet>()) {
  cds_->AdicionarCampo("CODIGOEMPRESA", {TnTipoCampo::Integer});
  cds_->AdicionarCampo("CODIGOFUNCCONTR", {TnTipoCampo::Integer});
  cds_->AdicionarCampo("TIPOFGTS", {TnTipoCampo::Integer});
  cds_->AdicionarCampo("DATALCTOCTR", {TnTipoCampo::Date});
  cds_->AdicionarCampo("SEQ", {TnTipoCampo::Integer});
  cds_->AdicionarCampo("CODIGOESTAB", {TnTipoCampo::Integer});
  cds_->AdicionarCampo("CODIGOPERCALCULO", {TnTipoCampo::Integer});
  cds_->AdicionarCampo("BASEFGTS", {TnTipoCampo::FMTBCD, 0, 18, 2});
  cds_->AdicionarCampo("VALORDEVIDO", {TnTipoCampo::FMTBCD, 0, 18, 2});
  cds_->AdicionarCampo("VALORINDEVIDO", {TnTipoCampo::FMTBCD, 0, 18, 2});
  cds_->AdicionarCampo("CODIGOFPAS", {TnTipoCampo::Integer});
  cds_->CreateDataSet();
}

TnRuvDPGerarDebitoFGTS::~TnRuvDPGerarDebitoFGTS() = default;

void TnRuvDPGerarDebitoFGTS::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::Integer});
  p.AddItem("pCodigoEstab", "Filial", {TnTipoCampo::Integer});
  p.AddItem("pCodigoImposto", "Imposto", {TnTipoCampo::Integer}).SetValorPadrao(std::to_string(kCodigoImpostoFGTS));
  p.AddItem("pVariacaoImposto", "Variação", {TnTipoCampo::Integer});
  p.AddItem("pDataInicial", "Data Inicial", {TnTipoCampo::Date}, TnControleParam::Data);
  p.AddItem("pDataFinal", "Data Final", {TnTipoCampo::Date}, TnControleParam::Data);
  p.AddItem("pFuncs", "Contratos", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
}

void TnRuvDPGerarDebitoFGTS::Executar() {
  TnDMPowerParam::Executar();
  if (cds_->IsEmpty()) return;
  auto inteiro = [&](const char* alias) {
    const TnpqParamItem& item = Param(alias);
    return item.EhNulo() ? 0 : static_cast<int>(item.AsInteger());
  };
  const int empresa = inteiro("pCodigoEmpresa");
  const int estab = inteiro("pCodigoEstab");
  const int imposto = inteiro("pCodigoImposto");
  const int variacao = inteiro("pVariacaoImposto");
  const std::string funcs = GetControlValues("pFuncs");
  const TnData dataFinal = Param("pDataFinal").EhNulo() ? TnData() : Param("pDataFinal").Valor().ComoData();
  const std::string origem = grrf_ ? kChaveOrigemDebitoFGTSGRRF : kChaveOrigemDebitoFGTS;

  TnContextoHost& contexto = TnContextoHost::Atual();
  TnDMConexao& con = contexto.Conexao();
  const TnValor usuario(std::max(contexto.CodigoUsuario(), 0));
  const TnValor agora(TnDataHora::Agora());

  // The shares by launch date, each date one debt.
  struct TnParcela {
    int contrato, tipo, seq, perCalculo;
    TnDecimal valor;
  };
  std::map<TnData, std::vector<TnParcela>> porData;
  for (cds_->First(); !cds_->Eof(); cds_->Next()) {
    if (Inteiro(*cds_, 0) != empresa) continue;
    const TnParcela parcela{Inteiro(*cds_, 1), Inteiro(*cds_, 2), Inteiro(*cds_, 4), Inteiro(*cds_, 6),
                            cds_->Valor(8).EhNulo() ? TnDecimal() : cds_->Valor(8).ComoDecimal(2)};
    if (parcela.valor.Sinal() <= 0 || !CheckInInclusion(TnValor(parcela.contrato), funcs)) continue;
    porData[cds_->Valor(3).ComoData()].push_back(parcela);
  }

  con.StartTransaction(1);
  try {
    for (const auto& [data, parcelas] : porData) {
      TnDecimal total;
      for (const TnParcela& p : parcelas) {
        const TnParametros chave{{"E", empresa}, {"C", p.contrato}, {"D", data}, {"T", p.tipo}, {"S", p.seq}};
        const bool quitado = ParcelaDebitoFGTSQuitada(
            con, {.empresa = empresa, .contrato = p.contrato, .data = data, .tipo = p.tipo, .seq = p.seq});
        if (quitado) throw payroll::EnRegraFolha(payroll::kMsgDebitoFGTSRescisaoQuitado);
        auto anterior = con.Abrir(std::string("SELECT F.CHAVEDEBITOFGTS FROM DEBITOFGTSFUNC F") + kChaveFunc, chave, 1);
        con.Executar(std::string("DELETE FROM DEBITOFGTSFUNC F") + kChaveFunc, chave);
        if (!anterior->IsEmpty() && !anterior->Valor(0).EhNulo())
          con.Executar(
              "DELETE FROM DEBITOFGTS D WHERE D.CODIGOEMPRESA = :E AND D.CHAVEDEBITOFGTS = :K AND NOT EXISTS "
              "(SELECT 1 FROM DEBITOFGTSFUNC F WHERE F.CODIGOEMPRESA = D.CODIGOEMPRESA AND F.CHAVEDEBITOFGTS = "
              "D.CHAVEDEBITOFGTS)",
              {{"E", empresa}, {"K", anterior->Valor(0)}});
        total = total + p.valor;
      }
      auto maior = con.Abrir("SELECT MAX(CHAVEDEBITOFGTS) FROM DEBITOFGTS WHERE CODIGOEMPRESA = :E", {{"E", empresa}});
      const int chaveDebito = (maior->IsEmpty() || maior->Valor(0).EhNulo() ? 0 : maior->Valor(0).ComoInteger()) + 1;
      con.Executar(
          "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
          "DATALCTOCTR, DATAFINAL, DATAVENCIMENTO, VALORDEBITO, FORMADEBITO, SITUACAODEBITO, CHAVEORIGEM, "
          "CODIGOUSUARIO, DATAHORADEBITO, ORIGEMDADO) VALUES (:E, :K, :ESTAB, :I, :V, :D, :FIM, :VENC, :VALOR, 0, 1, "
          ":ORIGEM, :U, :AGORA, 1)",
          {{"E", empresa},
           {"K", chaveDebito},
           {"ESTAB", estab ? TnValor(estab) : TnValor()},
           {"I", imposto},
           {"V", variacao},
           {"D", data},
           {"FIM", dataFinal.EhZero() ? TnValor(data) : TnValor(dataFinal)},
           {"VENC", dataVencimento_.EhZero() ? TnValor() : TnValor(dataVencimento_)},
           {"VALOR", total},
           {"ORIGEM", origem},
           {"U", usuario},
           {"AGORA", agora}});
      for (const TnParcela& p : parcelas)
        InserirParcelaDebitoFGTS(con, {.empresa = empresa,
                                       .contrato = p.contrato,
                                       .data = data,
                                       .tipo = p.tipo,
                                       .seq = p.seq,
                                       .chaveDebito = chaveDebito,
                                       .perCalculo = p.perCalculo,
                                       .valor = p.valor,
                                       .origem = origem});
    }
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

}  // namespace payroll

namespace nRuvDPGerarDebitoFGTS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<payroll::TnRuvDPGerarDebitoFGTS>());
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGerarDebitoFGTS_U
