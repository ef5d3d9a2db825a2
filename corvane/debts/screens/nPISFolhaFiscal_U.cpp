#include "nPISFolhaFiscal_U.h"

#include <utility>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/payroll/debts/nRegimeFiscal_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnRegimePISFiscal kLucroPresumido{"LucroPresumidoPisPasepFolha", "Lucro Presumido", 39};
constexpr TnRegimePISFiscal kLucroReal{"LucroRealPISPASEPFolha", "Lucro Real", 32};
constexpr TnRegimePISFiscal kEFD{"EFDPISPASEPFOLHA", "EFD Contribuições", 76};

std::string SQLTotais(const std::string& empresas) {
  return std::string(
             "select CE.CODIGOEMPRESA, FL.CODIGOESTAB, sum(CE.VALOREVENTO) TOTAL from CALCULOEVENTO CE join "
             "PERIODOCALCULO P on CE.CODIGOEMPRESA = P.CODIGOEMPRESA and CE.CODIGOPERCALCULO = P.CODIGOPERCALCULO"
             " join FUNCLOCAL FL on FL.CODIGOEMPRESA = CE.CODIGOEMPRESA and FL.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR "
             "and ") +
         CondicaoVigente({.tabela = "FUNCLOCAL",
                          .coluna = "DATATRANSF",
                          .linha = "FL",
                          .sub = "FLS",
                          .chaves = ChavesContrato("FL"),
                          .data = "P.DATAFINALFOLHA"}) +
         " where ((P.CODIGOTIPOCALC = 7 and P.DATAPGTO between :pDataIni and :pDataFim) OR (P.CODIGOTIPOCALC in "
         "(1, 21, 23) and P.COMPET between :pDataIni and :pDataFim)) and CE.CODIGOEVENTO in (" +
         pisfiscal::kEventosTotalFolha + ")" + FilterInterval("CE.CODIGOEMPRESA", empresas) +
         " group by CE.CODIGOEMPRESA, FL.CODIGOESTAB order by CE.CODIGOEMPRESA, FL.CODIGOESTAB";
}

std::string SQLBases(const std::string& empresas) {
  return "select I.CODIGOEMPRESA, I.CODIGOESTAB, sum(I.BASEPISNORM + I.BASEPIS13) AS BASEPIS, sum(I.VALORPISNORM + "
         "I.VALORPIS13) AS VALORPIS from IMPOSTOCALCULO I join PERIODOCALCULO P on I.CODIGOEMPRESA = "
         "P.CODIGOEMPRESA and I.CODIGOPERCALCULO = P.CODIGOPERCALCULO where P.COMPET = :pCompet and I.ComProcesso "
         "= '1' and (I.BASEPISNORM > 0 or I.BASEPIS13 > 0 or I.VALORPISNORM > 0 or I.VALORPIS13 > 0) " +
         FilterInterval("I.CODIGOEMPRESA", empresas) +
         " group by I.CODIGOEMPRESA, I.CODIGOESTAB order by I.CODIGOEMPRESA, I.CODIGOESTAB";
}

std::string Insercao(const char* tabela) {
  return std::string("insert into ") + tabela +
         " ( CODIGOEMPRESA , PERIODO , TOTALFOLHA , EXCLUSAO , BASECALCULO , ALIQUOTA , VALORPISPASEP , ORIGEMDADO "
         ", CODIGOESTAB ) values ( :pCODIGOEMPRESA , :pPERIODO , :pTOTALFOLHA , :pEXCLUSAO , :pBASECALCULO , "
         ":pALIQUOTA , :pVALORPISPASEP , :pORIGEMDADO , :pCODIGOESTAB )";
}

std::string Atualizacao(const char* tabela) {
  return std::string("update ") + tabela +
         " set  TOTALFOLHA = :pTOTALFOLHA , EXCLUSAO = :pEXCLUSAO , BASECALCULO = :pBASECALCULO , ALIQUOTA = "
         ":pALIQUOTA , VALORPISPASEP = :pVALORPISPASEP , ORIGEMDADO = :pORIGEMDADO where CODIGOEMPRESA = "
         ":pCodigoEmpresa and Periodo = :pPeriodo and CODIGOESTAB = :pCodigoEstab";
}

int MesesEntre(TnData inicial, TnData final_) {
  int n = 0;
  for (TnData m = inicial.InicioDoMes(); m <= final_; m = m.SomarMeses(1)) ++n;
  return n;
}

// One month of one company's establishment: rate, regime, assessment,
// the row already there, the base, the establishment's configuration.
class TnMesPISFiscal {
 public:
  TnMesPISFiscal(TnDMConexao& conexao, TnAviso& avisos, TnEstabsFiscais& estabs)
      : con_(conexao), avisos_(avisos), estabs_(estabs) {}

  void Gravar(int empresa, int estab, TnData mes, const TnDecimal& total, TnClientDataSet& bases) {
    const std::string codigo = std::to_string(empresa);
    const TnValor perc = PegarValorCampo(con_, "CFGEMPRESARUV", "PERCPIS", "CODIGOEMPRESA = :E", {{"E", empresa}});
    const TnDecimal aliquota = perc.EhNulo() ? TnDecimal() : perc.ComoDecimal();
    if (!(aliquota > TnDecimal())) return;
    const std::optional<TnRegimePISFiscal> regime = RegimePISFiscal(con_, empresa, mes);
    if (!regime) return;
    if (ExisteApuracaoPeriodo(con_, empresa, 1, regime->apuracao, mes)) {
      avisos_.AddAviso("Não foram gerados as informação do PIS/PASEP sobre a Folha de Pagamento para o Fiscal, "
                       "pois o " + std::string(regime->rotulo) + " já foi apurado no período " + mes.ParaTextoMesAno(),
                       codigo);
      return;
    }
    const TnValor origem = PegarValorCampo(con_, regime->tabela, "ORIGEMDADO",
                                           "CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND PERIODO = :P",
                                           {{"E", empresa}, {"S", estab}, {"P", mes}});
    const bool existe = !origem.EhNulo();  // ORIGEMDADO is never null in a row
    if (existe && origem.ComoInteger() != pisfiscal::kOrigemFolha) {
      avisos_.AddAviso("Não foram geradas as informação do PIS/PASEP sobre a Folha de Pagamento para o Fiscal, pois "
                       "já existem informações no período " + mes.ParaTextoMesAno(),
                       codigo);
      return;
    }
    const std::optional<std::pair<TnDecimal, TnDecimal>> base = BaseDe(bases, empresa, estab);
    if (!base) return;
    if (!estabs_.Configurado(empresa, estab)) {
      avisos_.AddErro("Filial " + std::to_string(estab) +
                          " sem a configuração de impostos necessária para o cálculo do PIS. Inclua a configuração "
                          "pelo módulo fiscal e refaça a apuração.",
                      codigo);
      return;
    }
    const TnParametros p = {{"pCodigoEmpresa", empresa},  {"pPeriodo", mes},
                            {"pTotalFolha", total},       {"pExclusao", total - base->first},
                            {"pBaseCalculo", base->first}, {"pAliquota", aliquota},
                            {"pValorPisPasep", base->second}, {"pOrigemDado", pisfiscal::kOrigemFolha},
                            {"pCodigoEstab", estab}};
    ExecutarSQLDireto(con_, existe ? Atualizacao(regime->tabela) : Insercao(regime->tabela), p);
    avisos_.AddConfirmacao(pisfiscal::kMsgSucesso, codigo);
  }

 private:
  static std::optional<std::pair<TnDecimal, TnDecimal>> BaseDe(TnClientDataSet& bases, int empresa, int estab) {
    if (!bases.Locate("CODIGOEMPRESA;CODIGOESTAB", {empresa, estab})) return std::nullopt;
    const auto valor = [&](const char* campo) {
      return bases.FieldByName(campo).EhNulo() ? TnDecimal() : bases.FieldByName(campo).ComoDecimal();
    };
    return std::make_pair(valor("BASEPIS"), valor("VALORPIS"));
  }

  TnDMConexao& con_;
  TnAviso& avisos_;
  TnEstabsFiscais& estabs_;
};

}  // namespace

std::optional<TnRegimePISFiscal> RegimePISFiscal(TnDMConexao& conexao, int empresa, TnData mes) {
  const TnData inicio = mes.InicioDoMes(), fim = mes.FimDoMes();
  TnUtilLucroPresumido presumido(conexao);
  presumido.SetCodigoEmpresa(empresa);
  presumido.SetDataInicial(inicio);
  presumido.SetDataFinal(fim);
  if (presumido.ProcurarDataOpcao() && presumido.ApuraLucroPresumido()) return kLucroPresumido;
  TnUtilLucroReal real(conexao);
  real.SetCodigoEmpresa(empresa);
  real.SetDataInicial(inicio);
  real.SetDataFinal(fim);
  if (real.ProcurarDataOpcao() && real.ApuraLucroReal()) return kLucroReal;
  TnUtilOpcaoEFD efd(conexao);
  efd.SetCodigoEmpresa(empresa);
  efd.SetData(fim);
  if (efd.GetEhOptanteEFD()) return kEFD;
  return std::nullopt;
}

bool TnEstabsFiscais::Configurado(int empresa, int estab) {
  auto it = estabs_.find(empresa);
  if (it == estabs_.end()) {
    std::set<int> lidos;
    auto cur = ExecutarSQL(conexao_,
                           "Select CEF.CodigoEmpresa, CEF.CodigoEstab From CFGEstabFis CEF Where CEF.CodigoEmpresa = "
                           ":pCodigoEmpresa Order By CEF.CodigoEstab",
                           {{"pCodigoEmpresa", empresa}});
    for (cur->First(); !cur->Eof(); cur->Next()) lidos.insert(cur->FieldByName("CODIGOESTAB").ComoInteger());
    it = estabs_.emplace(empresa, std::move(lidos)).first;
  }
  return it->second.count(estab) > 0;
}

void GerarPISFolhaFiscal(TnDMConexao& conexao, TnData inicial, TnData final_, const std::string& empresas,
                         TnAviso& avisos) {
  conexao.StartTransaction(1);
  try {
    TnFraProgresso progresso;
    progresso.MostrarMultiplo();
    progresso.MostrarTexto(pisfiscal::kProgresso);
    progresso.ConfigurarProgressoTotal(MesesEntre(inicial, final_));
    avisos.AddTituloMensagem(pisfiscal::kTitulo);
    TnEstabsFiscais estabs(conexao);
    TnMesPISFiscal gravar(conexao, avisos, estabs);
    const std::string sqlTotais = SQLTotais(empresas), sqlBases = SQLBases(empresas);
    for (TnData mes = inicial.InicioDoMes(); mes <= final_; mes = mes.SomarMeses(1)) {
      auto totais = ExecutarSQL(conexao, sqlTotais, {{"pDataIni", mes}, {"pDataFim", mes.FimDoMes()}});
      auto bases = ExecutarSQL(conexao, sqlBases, {{"pCompet", mes}});
      progresso.ConfigurarProgressoParcial(totais->RecordCount());
      for (totais->First(); !totais->Eof(); totais->Next()) {
        gravar.Gravar(totais->FieldByName("CODIGOEMPRESA").ComoInteger(), totais->FieldByName("CODIGOESTAB").ComoInteger(),
                      mes, totais->FieldByName("TOTAL").EhNulo() ? TnDecimal() : totais->FieldByName("TOTAL").ComoDecimal(),
                      *bases);
        progresso.IncProgressoParcial();
      }
      progresso.IncProgressoTotal();
    }
  } catch (...) {
    conexao.Commit(1);
    throw;
  }
  conexao.Commit(1);
}

}  // namespace corvane
