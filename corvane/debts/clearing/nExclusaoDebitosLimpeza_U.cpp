// The deletion of the clearing (TnExclusaoDebitosLimpeza::Deletar): the
// subject's generated debts of the period go, and with them what hangs on
// them; the debts themselves are deleted last, after every unlinking step.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "nExclusaoDebitosLimpeza_U.h"
#include "nRuvDPLimparDebitoBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nCatalogoCampo_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nIGerarDebitoGPSEmpresa_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

struct TnExclusaoDebitosLimpeza::TnDebito {
  std::int64_t chave = 0;
  int empresa = 0;
  bool temAcum = false;
  bool acumNulo = false;
  int imposto = 0, variacao = 0, tipoGPS = 0;
  TnData lancto, vencimento;
  TnDecimal indevido;
};

namespace {

bool TemColuna(const std::string& tabela, const char* coluna) {
  return TnDicionario::Instancia()->PegarTabela(tabela).Coluna(coluna) != nullptr;
}

int Inteiro(const std::string& texto) {
  try {
    std::size_t fim = 0;
    const int v = std::stoi(texto, &fim);
    return fim == texto.size() ? v : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// The "|"-parts of an origin key, empty parts kept in their places.
std::vector<std::string> PartesChave(const std::string& chave) {
  std::vector<std::string> partes(1);
  for (char c : chave) {
    if (c == '|') partes.emplace_back();
    else partes.back() += c;
  }
  return partes;
}

}  // namespace

TnExclusaoDebitosLimpeza::TnExclusaoDebitosLimpeza(TnRuvDPLimparDebitoBase& limpeza) : l_(limpeza) {}
TnExclusaoDebitosLimpeza::~TnExclusaoDebitosLimpeza() = default;

std::string TnExclusaoDebitosLimpeza::PegarListaSeqComp() const {
  std::string lista;
  for (int c : listaSeqCompSujeito_) lista += (lista.empty() ? "" : ";") + std::to_string(c);
  return lista;
}

std::string TnExclusaoDebitosLimpeza::SQLSelecaoDebitos(int tipo, int empresa, int estab, int funcContr, int terc,
                                                       TnParametros& valores) {
  const std::string tabela = l_.GetNomeTabelaDebito(), chave = l_.GetCampoChaveDebito();
  std::string sql;
  if (tipo == kLimpezaEstab) {
    const bool fgts = tabela == "DEBITOFGTS";
    sql = " select D.CODIGOEMPRESA ,D." + chave + " " + (fgts ? "" : " , D.CHAVEACUM \n") +
          " ,D.CODIGOIMPOSTO ,D.VARIACAOIMPOSTO " + (fgts ? "" : " , D.VALORINDEVIDO \n") +
          " ,D.DATALCTOCTR ,D.DATAVENCIMENTO " + (tabela == "DEBITOGPS" ? ",D.TIPOGPS \n" : "") + " from " + tabela +
          " D where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab and D.DATALCTOCTR between "
          ":pDataInicial and :pDataFinal and D.CHAVEORIGEM is not null and D.CHAVEORIGEM like 'RUV-%' ";
    valores = {{"pCodigoEmpresa", empresa}, {"pCodigoEstab", estab}};
    if (fgts && l_.CodigoPerCalculo() > 0) {
      if (const std::string tipoFGTS = l_.Texto(limpeza::kTipoFGTS); !tipoFGTS.empty())
        sql += " and exists(select 1 from DEBITOFGTSFUNC DFF where DFF.CODIGOEMPRESA = D.CODIGOEMPRESA "
               "and DFF.CHAVEDEBITOFGTS = D.CHAVEDEBITOFGTS and DFF.DATALCTOCTR = D.DATALCTOCTR " +
               FilterInterval("DFF.TIPOFGTS", tipoFGTS) + " )";
      if (l_.CodigoImposto().empty() && l_.VariacaoImposto().empty())
        sql += " and not((D.CodigoImposto = 9000) and (D.VariacaoImposto = 71)) ";
    }
    if (l_.Tem(limpeza::kTipoGPS1) && (BitLigado(l_.DebitoGPS1(), 9) || BitLigado(l_.DebitoGPS1(), 10))) {
      if (BitLigado(l_.DebitoGPS1(), 10)) sql += " AND D.SITUACAODEBITO <> 3 ";
      sql += l_.PegarFiltroDebitoProcesso(empresa);
    }
    if (fgts) {
      const std::string fpas = l_.Texto(limpeza::kCodigoFPAS);
      if (const int codigo = fpas.empty() ? 0 : Inteiro(fpas); codigo > 0)
        sql += " AND (D.CODIGOFPAS = " + std::to_string(codigo) + " or D.CODIGOFPAS is null) ";
    }
  } else if (tipo == kLimpezaFuncContr) {
    sql = " select D.CODIGOEMPRESA ,D." + chave + " ,D.CHAVEACUM ,D.CODIGOIMPOSTO ,D.VARIACAOIMPOSTO ,D.VALORINDEVIDO "
          ",D.DATAVENCIMENTO from " + tabela +
          " D where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr and D.DATALCTOCTR "
          "between :pDataInicial and :pDataFinal and D.CHAVEORIGEM is not null  and D.CHAVEORIGEM like 'RUV-%' ";
    valores = {{"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", funcContr}};
  } else {
    sql = " select D." + chave + " ,D.CHAVEACUM ,D.CODIGOIMPOSTO ,D.VARIACAOIMPOSTO ,D.VALORINDEVIDO ,D.DATAVENCIMENTO "
          "from " + tabela +
          " D where D.CODIGOTERC = :pCodigoTerc and D.DATALCTOCTR between :pDataInicial and :pDataFinal and "
          "D.CHAVEORIGEM is not null  and D.CHAVEORIGEM like 'RUV-%' ";
    valores = {{"pCodigoTerc", terc}};
  }
  valores.Adicionar("pDataInicial", l_.DataInicial()).Adicionar("pDataFinal", l_.DataFinal());
  return sql + l_.FiltroComum(true) + " Order By  D.DATALCTOCTR Desc ,D." + chave + " Desc ";
}

int TnExclusaoDebitosLimpeza::Deletar(int empresa, int estab, int funcContr, int terc) {
  TnDMConexao& conexao = l_.Contexto().Conexao();
  const int tipo = l_.GetTipoLimpeza();
  const std::string tabela = l_.GetNomeTabelaDebito(), chave = l_.GetCampoChaveDebito();

  TnParametros valores;
  const std::string sql = SQLSelecaoDebitos(tipo, empresa, estab, funcContr, terc, valores);
  std::vector<TnDebito> debitos;
  {
    auto ds = conexao.Abrir(sql, valores);
    const TnField* acum = ds->FindField("CHAVEACUM");
    const TnField* indevido = ds->FindField("VALORINDEVIDO");
    const TnField* lancto = ds->FindField("DATALCTOCTR");
    const TnField* tipoGPS = ds->FindField("TIPOGPS");
    const TnField* codEmpresa = ds->FindField("CODIGOEMPRESA");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TnDebito d;
      d.chave = ds->FieldByName(chave).ComoInt64();
      d.empresa = codEmpresa ? codEmpresa->ComoInteger() : empresa;
      d.temAcum = acum != nullptr;
      d.acumNulo = acum && (acum->EhNulo() || ApararEspacos(acum->ComoString()).empty());
      d.imposto = ds->FieldByName("CODIGOIMPOSTO").ComoInteger();
      d.variacao = ds->FieldByName("VARIACAOIMPOSTO").ComoInteger();
      d.vencimento = ds->FieldByName("DATAVENCIMENTO").ComoData();
      if (indevido && !indevido->EhNulo()) d.indevido = indevido->ComoDecimal();
      d.lancto = lancto ? lancto->ComoData() : l_.DataInicial();
      d.tipoGPS = tipoGPS && !tipoGPS->EhNulo() ? tipoGPS->ComoInteger() : 0;
      debitos.push_back(d);
    }
  }

  listaProtocolo_.clear();
  listaProtocoloMsg_.clear();
  listaSeqComp_.clear();
  listaSeqCompSujeito_.clear();
  curPeriodoCalculo_.reset();
  struct TnFim {
    TnExclusaoDebitosLimpeza& p;
    ~TnFim() {
      p.curPeriodoCalculo_.reset();
      p.listaSeqComp_.clear();
      p.listaSeqCompSujeito_.clear();
      p.listaProtocolo_.clear();
      p.listaProtocoloMsg_.clear();
    }
  } fim{*this};

  if (VerificarProtocolos(debitos, empresa, estab)) {
    l_.SetResultado(limpeza::kTemProtocolo, TnValor(true));
    return 0;
  }

  const bool gpsEmpresa = tipo == kLimpezaEstab && tabela == "DEBITOGPS";
  std::vector<std::int64_t> chaves;
  for (const TnDebito& d : debitos) {
    if (d.temAcum && d.acumNulo) {
      if (tipo == kLimpezaEstab && tabela == "DEBITOFEDERAL") DesvincularInformeRendimento(empresa, d.chave);
      if (gpsEmpresa) LiberarCompensacao(d, empresa, estab);
      LiberarAbsorvidos(tipo, d, empresa, estab, funcContr, terc);
      if (d.indevido > TnDecimal()) LiberarCreditosIndevidos(tipo, d, empresa, estab, funcContr, terc);
    } else if (gpsEmpresa) {
      LiberarCompensacao(d, empresa, estab);
    }
    chaves.push_back(d.chave);
  }

  AtualizarDM(limpeza::kClasseInformeOutRend, "", 0);
  ExcluirCreditosIndevidos(tipo, empresa, estab, funcContr, terc);
  if (tabela == "DEBITOFGTS")
    conexao.Executar(
        "delete from DEBITOFGTSFUNC where CODIGOEMPRESA = :pCodigoEmpresa and DATALCTOCTR between :pDataLctoCtr and "
        ":pDataFinal and CHAVEDEBITOFGTS is null ",
        {{"pCodigoEmpresa", empresa}, {"pDataLctoCtr", l_.DataInicial()}, {"pDataFinal", l_.DataFinal()}});
  RecalcularCompensacoes(empresa, estab);
  CancelarProtocolos();
  if (tabela == "DEBITOSINDICAL") SetarParaNullChaveDebitoGRCS(conexao, l_.DataInicial(), l_.DataFinal(), empresa, chaves);

  const bool porEmpresa = TemColuna(tabela, "CODIGOEMPRESA") && tabela != "DEBITOGPS";
  for (const TnDebito& d : debitos) {
    TnParametros p{{"K", d.chave}};
    if (porEmpresa) p.Adicionar("E", d.empresa);
    conexao.Executar("delete from " + tabela + " where " + chave + " = :K" + (porEmpresa ? " and CODIGOEMPRESA = :E" : ""),
                     p);
    l_.AddFiltroOcorrenciaVesk(
        (porEmpresa ? "CODIGOEMPRESA = " + std::to_string(d.empresa) + " AND " : std::string()) + chave + " = " +
            std::to_string(d.chave),
        tabela);
  }
  return static_cast<int>(debitos.size());
}

void TnExclusaoDebitosLimpeza::LiberarAbsorvidos(int tipo, const TnDebito& d, int empresa, int estab, int funcContr,
                                                int terc) {
  const std::string tabela = l_.GetNomeTabelaDebito();
  const std::string acum =
      tabela == "DEBITOGPS" ? std::to_string(d.chave) : std::to_string(d.empresa) + "|" + std::to_string(d.chave);
  TnParametros p;
  std::string sql = " update " + tabela + " set CHAVEACUM = null where ";
  if (tipo == kLimpezaEstab) {
    sql += "CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and ";
    p = {{"pCodigoEmpresa", empresa}, {"pCodigoEstab", estab}};
  } else if (tipo == kLimpezaFuncContr) {
    sql += "CODIGOEMPRESA = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and ";
    p = {{"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", funcContr}};
  } else {
    sql += "CODIGOTERC = :pCodigoTerc and ";
    p = {{"pCodigoTerc", terc}};
  }
  sql += "CHAVEACUM = :pChaveAcum and DATALCTOCTR < :pDataLctoCtr ";
  p.Adicionar("pChaveAcum", acum).Adicionar("pDataLctoCtr", l_.DataInicial());
  l_.Contexto().Conexao().Executar(sql, p);
}

void TnExclusaoDebitosLimpeza::LiberarCreditosIndevidos(int tipo, const TnDebito& d, int empresa, int estab,
                                                       int funcContr, int terc) {
  TnParametros p;
  std::string sql = " update CREDITOINDEVFEDERAL set CHAVEDEBITOFED = null where ";
  if (tipo == kLimpezaEstab) {
    sql += "CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab ";
    p = {{"pCodigoEmpresa", empresa}, {"pCodigoEstab", estab}};
  } else if (tipo == kLimpezaFuncContr) {
    sql += "CODIGOEMPRESA = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr ";
    p = {{"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", funcContr}};
  } else {
    sql += "CODIGOTERC = :pCodigoTerc ";
    p = {{"pCodigoTerc", terc}};
  }
  sql += "and DATALCTOCTR = :pDataLctoCtr and CODIGOIMPOSTO = :pCodigoImposto and VARIACAOIMPOSTO = :pVariacaoImposto ";
  p.Adicionar("pDataLctoCtr", l_.DataInicial().SomarMeses(-1))
      .Adicionar("pCodigoImposto", d.imposto)
      .Adicionar("pVariacaoImposto", d.variacao);
  TnDMConexao& conexao = l_.Contexto().Conexao();
  conexao.Executar(sql, p);
  // The kind's own undue credits that the debt consumed point at it by its key.
  const std::string indev = l_.GetNomeTabelaCreditoIndev(), chave = l_.GetCampoChaveDebito();
  if (indev.empty() || indev == "CREDITOINDEVFEDERAL" || !TemColuna(indev, chave.c_str())) return;
  const bool porEmpresa = TemColuna(indev, "CODIGOEMPRESA") && l_.GetNomeTabelaDebito() != "DEBITOGPS";
  TnParametros k{{"K", d.chave}};
  if (porEmpresa) k.Adicionar("E", d.empresa);
  conexao.Executar("update " + indev + " set " + chave + " = null where " + chave + " = :K" +
                       (porEmpresa ? " and CODIGOEMPRESA = :E" : ""),
                   k);
}

void TnExclusaoDebitosLimpeza::ExcluirCreditosIndevidos(int tipo, int empresa, int estab, int funcContr, int terc) {
  const std::string indev = l_.GetNomeTabelaCreditoIndev();
  if (indev.empty()) return;
  TnParametros p;
  std::string sql = " delete from " + indev + " D where ";
  if (tipo == kLimpezaEstab) {
    sql += "D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab ";
    p = {{"pCodigoEmpresa", empresa}, {"pCodigoEstab", estab}};
  } else if (tipo == kLimpezaFuncContr) {
    sql += "D.CODIGOEMPRESA = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr ";
    p = {{"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", funcContr}};
  } else {
    sql += "D.CODIGOTERC = :pCodigoTerc ";
    p = {{"pCodigoTerc", terc}};
  }
  sql += "and D.DATALCTOCTR between :pDataInicial and :pDataFinal ";
  p.Adicionar("pDataInicial", l_.DataInicial()).Adicionar("pDataFinal", l_.DataFinal());
  l_.Contexto().Conexao().Executar(sql, p);
}

void TnExclusaoDebitosLimpeza::DesvincularInformeRendimento(int empresa, std::int64_t chave) {
  l_.Contexto().Conexao().Executar(
      "UPDATE INFORMERENDIMENTOOUTREND SET  CHAVEDEBITOFED = NULL  WHERE CHAVEDEBITOFED = :CHAVEDEBITOFED  AND "
      "CODIGOEMPRESA = :CODIGOEMPRESA ",
      {{"CHAVEDEBITOFED", chave}, {"CODIGOEMPRESA", empresa}});
}

// ---------------------------------------------------------------------------
// INSS compensation.

TnData TnExclusaoDebitosLimpeza::PegarCompetenciaCompensacao(TnData lancto, int empresa, int periodo, int tipoGPS) {
  const TnParametros p{{"pCodigoEmpresa", empresa}, {"pCodigoPerCalculo", periodo}};
  if (!curPeriodoCalculo_)
    curPeriodoCalculo_ = ExecutarSQL(
        l_.Contexto().Conexao(),
        "Select PC.CodigoEmpresa, PC.CodigoPercalculo, PC.CodigoTipoCalc, PC.TipoDctoCompl, PCOI.DataHomolg From "
        "PeriodoCalculo PC Join PeriodoCalculoOutInf PCOI on PCOI.CodigoEmpresa = PC.CodigoEmpresa And "
        "PCOI.CodigoPerCalculo = PC.CodigoPerCalculo Where PC.CodigoEmpresa = :pCodigoEmpresa And PC.CodigoPerCalculo "
        "= :pCodigoPerCalculo",
        p);
  else
    RefreshSQL(*curPeriodoCalculo_, p);
  TnClientDataSet& c = *curPeriodoCalculo_;
  if (c.IsEmpty()) return lancto;
  c.First();
  const int tipoCalc = c.FieldByName("CodigoTipoCalc").ComoInteger();
  const int tipoDcto = c.FieldByName("TipoDctoCompl").ComoInteger();
  const TnField& homolog = c.FieldByName("DataHomolg");
  if (homolog.EhNulo()) return lancto;
  if ((tipoGPS == 9 && tipoCalc == 9) || ((tipoGPS == 9 || tipoGPS == 10) && tipoCalc == 7 && tipoDcto == 3))
    return homolog.ComoData().InicioDoMes();
  return lancto;
}

void TnExclusaoDebitosLimpeza::LiberarCompensacao(const TnDebito& d, int empresa, int estab) {
  TnDMConexao& conexao = l_.Contexto().Conexao();
  listaSeqComp_.clear();
  const TnData compet = PegarCompetenciaCompensacao(d.lancto, empresa, l_.CodigoPerCalculo(), d.tipoGPS);
  {
    auto det = conexao.Abrir(
        "select CODIGOEMPRESA ,CODIGOESTAB ,ORDEM ,CodigoINSSComp ,COMPETCOMP ,TIPOGPS from INSSCOMPDET where "
        "CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and COMPETCOMP = :pCOMPETCOMP " +
            FilterInterval("TIPOGPS", std::to_string(d.tipoGPS)) +
            "  order by  CODIGOEMPRESA ,ORDEM ,CodigoINSSComp ,COMPETCOMP",
        {{"pCodigoEmpresa", empresa}, {"pCodigoEstab", estab}, {"pCOMPETCOMP", compet}});
    for (det->First(); !det->Eof(); det->Next()) {
      const int codigo = det->FieldByName("CodigoINSSComp").ComoInteger();
      ExecutarSQLDireto(conexao, limpeza::kSQLINSSCompUpd,
                        {{"pCompensRealiz", std::string("0")}, {"pCodigoEmpresa", empresa}, {"pCodigoINSSComp", codigo}});
      listaSeqComp_.push_back(codigo);
      conexao.Executar(
          "delete from INSSCOMPDET where CODIGOEMPRESA = :E and CODIGOINSSCOMP = :C and COMPETCOMP = :P and ORDEM = :O "
          "and TIPOGPS = :T",
          {{"E", empresa},
           {"C", codigo},
           {"P", det->FieldByName("COMPETCOMP").ComoData()},
           {"O", det->FieldByName("ORDEM").ComoInteger()},
           {"T", det->FieldByName("TIPOGPS").ComoInteger()}});
    }
  }
  std::vector<std::int64_t> codigos(listaSeqComp_.begin(), listaSeqComp_.end());
  const std::string filtroCodigos = codigos.empty() ? "" : FilterInterval("I.CodigoINSSComp", MontarInclusion(codigos));
  const TnParametros p{{"P", compet}, {"E", empresa}};
  const std::string cruzada =
      " and not exists (select 1 from INSSCOMPDET D where I.CodigoEmpresa = D.CodigoEmpresa and I.CompetComp = "
      "D.CompetComp and I.CodigoINSSComp = D.CodigoINSSComp)";
  conexao.Executar("delete from INSSCOMPCRUZADA I where I.CompetComp = :P and I.CodigoEmpresa = :E" + filtroCodigos +
                       cruzada,
                   p);
  conexao.Executar("delete from INSSCOMPCRUZADA I where I.CompetComp = :P and I.CodigoEmpresa = :E" + cruzada, p);
  const std::string semDetalhe =
      " and not exists (select 1    from INSSCOMPDET D where D.CodigoEmpresa = I.CodigoEmpresa and D.CodigoINSSComp = "
      "I.CodigoINSSComp)";
  conexao.Executar("delete from INSSCOMP I where I.CHAVEORIGEM is not null  and I.CodigoEmpresa = :E" + filtroCodigos +
                       " and I.Compet = :P" + semDetalhe,
                   p);
  conexao.Executar("delete from INSSCOMP I where I.CHAVEORIGEM is not null  and I.CodigoEmpresa = :E and "
                   "I.ORIGEMDADO = 1 and I.Compet = :P" + semDetalhe,
                   p);
  // Every GPS debt of the subject gives its codes to the recomputation.
  for (int c : listaSeqComp_)
    if (std::find(listaSeqCompSujeito_.begin(), listaSeqCompSujeito_.end(), c) == listaSeqCompSujeito_.end())
      listaSeqCompSujeito_.push_back(c);
}

void TnExclusaoDebitosLimpeza::RecalcularCompensacoes(int empresa, int estab) {
  const std::string lista = PegarListaSeqComp();
  if (lista.empty()) return;
  TnDMConexao& conexao = l_.Contexto().Conexao();
  std::vector<TRecCompDet> detalhes;
  {
    auto det = conexao.Abrir(
        "select CODIGOEMPRESA ,CODIGOESTAB ,ORDEM ,CODIGOINSSCOMP ,COMPETCOMP ,TIPOGPS ,VALORCOMP ,SALDOCOMPCORRIG "
        ",SALDOCORRIG ,CHAVEORIGEM ,CODIGOOUTEMP ,ClassifOrgan from INSSCOMPDET where CODIGOEMPRESA = :pCodigoEmpresa "
        "and CODIGOESTAB = :pCodigoEstab and COMPETCOMP >= :pCompetComp " +
            FilterInterval("CODIGOINSSCOMP", lista) + FilterInterval("TIPOGPS", l_.Texto(limpeza::kTipoGPS1)),
        {{"pCodigoEmpresa", empresa}, {"pCodigoEstab", estab}, {"pCompetComp", l_.DataInicial()}});
    if (det->IsEmpty()) return;
    for (det->First(); !det->Eof(); det->Next()) {
      TRecCompDet r;
      r.CodigoEmpresa = det->FieldByName("CODIGOEMPRESA").ComoInteger();
      r.CodigoEstab = det->FieldByName("CODIGOESTAB").ComoInteger();
      r.Ordem = det->FieldByName("ORDEM").ComoInteger();
      r.CodigoINSSComp = det->FieldByName("CODIGOINSSCOMP").ComoInteger();
      r.CodigoOutEmp = det->FieldByName("CODIGOOUTEMP").ComoInteger();
      r.CompetComp = det->FieldByName("COMPETCOMP").ComoData();
      r.TipoGPS = det->FieldByName("TIPOGPS").ComoInteger();
      r.ValorComp = det->FieldByName("VALORCOMP").ComoDecimal();
      r.SaldoCompCorrig = det->FieldByName("SALDOCOMPCORRIG").ComoDecimal();
      r.SaldoCorrig = det->FieldByName("SALDOCORRIG").ComoDecimal();
      r.ChaveOrigem = det->FieldByName("CHAVEORIGEM").ComoString();
      r.ClassifOrgan = det->FieldByName("ClassifOrgan").ComoString();
      detalhes.push_back(r);
    }
  }
  for (const TRecCompDet& r : detalhes)
    conexao.Executar(
        "delete from INSSCOMPDET where CODIGOEMPRESA = :E and CODIGOINSSCOMP = :C and COMPETCOMP = :P and ORDEM = :O "
        "and TIPOGPS = :T",
        {{"E", r.CodigoEmpresa}, {"C", r.CodigoINSSComp}, {"P", r.CompetComp}, {"O", r.Ordem}, {"T", r.TipoGPS}});

  TnInstanciasDM& instancias = InstanciasDM(l_.Contexto());
  TnDM* dm = nullptr;
  try {
    dm = &instancias.CriarDMNovo(limpeza::kClasseGerarDebitoGPSEmpresa);
  } catch (const ERegistroClasse&) {
    throw std::runtime_error(limpeza::kMsgInterfaceGPSEmpresa);
  }
  struct TnLiberar {
    TnInstanciasDM& i;
    TnDM* dm;
    ~TnLiberar() { i.DestruirDM(dm); }
  } liberar{instancias, dm};
  auto* gerador = dynamic_cast<IGerarDebitoGPSEmpresa*>(dm);
  auto* painel = dynamic_cast<TnDMPowerParam*>(dm);
  if (!gerador || !painel) throw std::runtime_error(limpeza::kMsgInterfaceGPSEmpresa);
  const auto definir = [&](const char* alias, const std::string& texto) {
    painel->Params().ParamResultado(alias).SetAsString(texto);
  };
  definir(limpeza::kCodigoEmpresa, l_.Texto(limpeza::kCodigoEmpresa));
  definir(limpeza::kCodigoEstab, l_.Texto(limpeza::kCodigoEstab));
  definir(limpeza::kDataInicial, l_.DataInicial().ParaTextoBR());
  definir(limpeza::kDataFinal, l_.DataFinal().ParaTextoBR());
  definir(limpeza::kTipoGPS1, l_.Texto(limpeza::kTipoGPS1));
  gerador->IniciarRecalculoCompensacao();

  std::unique_ptr<TnClientDataSet> compensacoes;
  for (const TRecCompDet& r : detalhes) {
    const TnParametros p{{"CodigoEmpresa", r.CodigoEmpresa}, {"CodigoINSSComp", r.CodigoINSSComp},
                         {"Compet", l_.DataInicial()}};
    if (!compensacoes)
      compensacoes = ExecutarSQL(
          conexao,
          "select ic.CodigoEmpresa icCodigoEmpresa, ic.CodigoEstab icCodigoEstab, ic.ClassifOrgan icClassifOrgan, "
          "ic.CodigoOutEmp icCodigoOutEmp, ic.PercCompens icPercCompens, ic.CodigoINSSComp icCodigoINSSComp, "
          "ic.ValorOrig icValorOrig, ic.Compet icCompet, ic.CompetCorrecao icCompetCorrecao, ic.FormaCorrecao "
          "icFormaCorrecao, o.AtividadeSimples icAtividadeSimples from InssComp ic LEFT join Organograma o  on "
          "(ic.CODIGOEMPRESA = o.CODIGOEMPRESA and ic.CODIGOESTAB = o.CODIGOESTAB and ic.CLASSIFORGAN = "
          "o.CLASSIFORGAN) where ic.CodigoEmpresa = :CodigoEmpresa and ic.CodigoINSSComp = :CodigoINSSComp and "
          "ic.Compet <= :Compet and ic.ValorOrig > 0 and ic.CompensRealiz = '0' order by 1, 2, 3, 4, 8, 6",
          p);
    else
      RefreshSQL(*compensacoes, p);
    const std::vector<std::string> partes = PartesChave(r.ChaveOrigem);
    const int parte5 = partes.size() > 4 ? Inteiro(std::string(ApararEspacos(partes[4]))) : 0;
    const int parte6 = partes.size() > 5 ? Inteiro(std::string(ApararEspacos(partes[5]))) : 0;
    gerador->RecalcularCompensacaoDetalhe(r.TipoGPS, r.CodigoEmpresa, r.CodigoINSSComp, r.CodigoEstab, r.CodigoOutEmp,
                                          r.ClassifOrgan, l_.DataInicial(), *compensacoes, parte5, parte6, r.ValorComp);
  }
  gerador->ConcluirRecalculoCompensacao();
}

// ---------------------------------------------------------------------------
// Protocols.

bool TnExclusaoDebitosLimpeza::VerificarProtocolos(const std::vector<TnDebito>& debitos, int empresa, int estab) {
  TnDMConexao& conexao = l_.Contexto().Conexao();
  const std::string tabela = l_.GetNomeTabelaDebito(), chave = l_.GetCampoChaveDebito();
  if (!ExisteCampoTabela(conexao, tabela, "CodigoProtocolo")) return false;
  struct TnLinha {
    std::int64_t debito, protocolo;
    int imposto, variacao, seq;
    TnData vencimento;
    bool baixado;
  };
  std::vector<TnLinha> linhas;
  {
    auto ds = conexao.Abrir(
        "select       D." + chave +
            " ChaveDebito,        D.CodigoProtocolo,        PI.CodigoImposto,        PI.VariacaoImposto,        "
            "PI.Vencimento,        PI.SeqItemPro,        P.DataHoraBaixa   from " +
            tabela +
            " D   join Protocolo P     on P.CodigoEmpresa = D.CodigoEmpresa    and P.CodigoEstab = D.codigoEstab    "
            "and P.CODIGOPROTOCOLO = D.CODIGOPROTOCOLO   join ProtocoloItem PI     on P.CODIGOPROTOCOLO = "
            "PI.CODIGOPROTOCOLO  where D.CodigoEmpresa = :pcodigoEmpresa    and D.CodigoEstab = :pCodigoEstab ",
        {{"pcodigoEmpresa", empresa}, {"pCodigoEstab", estab}});
    for (ds->First(); !ds->Eof(); ds->Next())
      linhas.push_back({ds->Fields(0).ComoInt64(), ds->Fields(1).ComoInt64(), ds->Fields(2).ComoInteger(),
                        ds->Fields(3).ComoInteger(), ds->Fields(5).ComoInteger(), ds->Fields(4).ComoData(),
                        !ds->Fields(6).EhNulo()});
  }
  std::stable_sort(linhas.begin(), linhas.end(), [](const TnLinha& a, const TnLinha& b) {
    return std::tie(a.debito, a.imposto, a.variacao, a.vencimento) <
           std::tie(b.debito, b.imposto, b.variacao, b.vencimento);
  });
  bool perguntou = false, parar = false;
  TnNoMensagem* lista = nullptr;
  for (const TnDebito& d : debitos) {
    for (const TnLinha& l : linhas) {
      if (l.debito != d.chave || l.imposto != d.imposto || l.variacao != d.variacao) continue;
      if (l.baixado) {
        if (!perguntou) {
          perguntou = true;
          parar = nMessageDlg(limpeza::kMsgProtocoloBaixado, TnTipoDialogo::Erro, {limpeza::kContinuar, limpeza::kCancelar}) == 1;
          if (parar) {
            l_.MarcarInformacao();
          } else {
            lista = l_.MsgTree(TnTipoMensagem::Titulo, limpeza::kMsgProtocolosVinculados, l_.NoSujeito());
            l_.Mensagens().SetarIconConfirmacao(lista);
            l_.Mensagens().SetarIconConfirmacao(l_.EmpItem());
          }
        }
        const TKeyProtocoloMsg chaveMsg{empresa, estab, l.protocolo, l.imposto, l.variacao, l.debito};
        if (!parar && !listaProtocoloMsg_.contains(chaveMsg)) {
          l_.MsgTree(TnTipoMensagem::Titulo,
                  "Protocolo: " + std::to_string(l.protocolo) + ", N° Debito: " + std::to_string(l.debito) +
                      ", Imposto: " + std::to_string(l.imposto) + ", Variação: " + std::to_string(l.variacao) +
                      ", Vencimento: " + (l.vencimento.EhZero() ? std::string() : l.vencimento.ParaTextoBR()),
                  lista);
          listaProtocoloMsg_[chaveMsg] = empresa;
        }
      }
      listaProtocolo_[TKeyProtocolo{empresa, estab, l.protocolo, l.seq, l.imposto, l.variacao}] = true;
    }
  }
  return parar;
}

void TnExclusaoDebitosLimpeza::CancelarProtocolos() {
  TnDMConexao& conexao = l_.Contexto().Conexao();
  const int usuario = l_.Contexto().CodigoUsuario();
  for (const auto& [k, _] : listaProtocolo_) {
    const auto& [empresa, estab, protocolo, seq, imposto, variacao] = k;
    conexao.Executar(
        "Update ProtocoloItem Set  Cancelado = '1' ,CODIGOUSUARIO = :pCodigoUsuario  where "
        "ProtocoloItem.CodigoProtocolo  = :pCodigoProtocolo    and ProtocoloItem.SeqItemPro       = :pSeqItemPro    "
        "and ProtocoloItem.CodigoImposto    = :pCodigoImposto    and ProtocoloItem.VariacaoImposto  = "
        ":pVariacaoImposto ",
        {{"pCodigoUsuario", usuario},
         {"pCodigoProtocolo", protocolo},
         {"pSeqItemPro", seq},
         {"pCodigoImposto", imposto},
         {"pVariacaoImposto", variacao}});
    conexao.Executar(
        "update Protocolo Set  Cancelado = '1' ,CODIGOUSUARIO = :pCodigoUsuario  where Protocolo.CodigoProtocolo = "
        ":pCodigoProtocolo    and Protocolo.CodigoEmpresa   = :pCodigoEmpresa    and Protocolo.CodigoEstab     = "
        ":pCodigoEstab    and not exists(Select 1                   from ProtocoloItem PI                   where "
        "PI.CodigoProtocolo = Protocolo.CodigoProtocolo                     and PI.Cancelado = '0') ",
        {{"pCodigoUsuario", usuario},
         {"pCodigoProtocolo", protocolo},
         {"pCodigoEmpresa", empresa},
         {"pCodigoEstab", estab}});
  }
}

}  // namespace corvane
