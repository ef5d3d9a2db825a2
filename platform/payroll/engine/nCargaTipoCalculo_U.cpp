#include "nCargaTipoCalculo_U.h"

#include <algorithm>

#include "nCargaPeriodo_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kDiasParaAvo = 15;

constexpr int kMatriz = 1;

// A contract without a workplace in force takes the head office's configuration.
int Estabelecimento(const TnDadosContrato& d) { return d.codigoEstab > 0 ? d.codigoEstab : kMatriz; }

int DiasEntre(TnData inicio, TnData fim) { return fim < inicio ? 0 : fim.Dias() - inicio.Dias() + 1; }

TnData InicioDoAno(TnData d) { return TnData::DeAnoMesDia(d.Ano(), 1, 1); }
TnData FimDoAno(TnData d) { return TnData::DeAnoMesDia(d.Ano(), 12, 31); }

// The last month whose twelfth a 13th-salary run counts.
int UltimoMesDoDecimo(const TnPeriodoFolha& p) {
  return p.tipoCalc == static_cast<int>(TnTipoCalculoFolha::tc13IntegralForaDezembro) ? p.compet.Mes() : 12;
}

}  // namespace

std::vector<int> TnCargaTipoCalculo::MesesAvos13(int ano, int ultimoMes, TnData admissao, TnData demissao,
                                                 const std::vector<TnAfastamentoPeriodo>& afastamentos) {
  std::vector<int> meses;
  for (int mes = 1; mes <= ultimoMes; ++mes) {
    const TnData inicioMes = TnData::DeAnoMesDia(ano, mes, 1);
    const TnData inicio = std::max(inicioMes, admissao);
    const TnData fim = demissao.EhZero() ? inicioMes.FimDoMes() : std::min(inicioMes.FimDoMes(), demissao);
    int dias = DiasEntre(inicio, fim);
    for (const auto& a : afastamentos)
      if (!a.contaComoTrabalhado) dias -= DiasEntre(std::max(a.inicio, inicio), std::min(a.fim, fim));
    if (dias >= kDiasParaAvo) meses.push_back(mes);
  }
  return meses;
}

TnCargaTipoCalculo::TnCargaTipoCalculo(TnDMConexao& conexao, const TnPeriodoFolha& periodo,
                                       const TnCatalogoCalculo& catalogo, const std::vector<int>& contratos)
    : con_(conexao), periodo_(periodo), catalogo_(catalogo), regime_(RegimeDoTipo(periodo.tipoCalc)) {
  if (contratos.empty()) return;
  std::tie(primeiro_, ultimo_) = FaixaDosContratos(contratos);
  for (int c : contratos) contratos_[c];
  LerContratos();
  LerAliquotas();
  if (regime_ == TnRegimeCalculo::Mensal) LerAdiantamentosDaCompetencia();
  if (EhDecimoTerceiro(regime_)) {
    LerAfastamentosDoAno();
    LerVariaveisDoAno();
    if (regime_ == TnRegimeCalculo::Decimo13) LerPrimeiraParcela();
  }
}

TnCargaTipoCalculo::TnDoContrato* TnCargaTipoCalculo::DoContrato(int contrato) {
  auto it = contratos_.find(contrato);
  return it == contratos_.end() ? nullptr : &it->second;
}

void TnCargaTipoCalculo::LerContratos() {
  auto ds = con_.Abrir(
      "SELECT C.CODIGOFUNCCONTR, C.RECEBEADTO, C.PERCADTO, C.DIACONTREXP, C.DIAPRORROGCONTREXP, T.CALCULAINSSEMP "
      "FROM FUNCCONTRATO C LEFT JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = C.CODIGOTIPOCONTR "
      "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR BETWEEN :CI AND :CF",
      {{"E", periodo_.empresa}, {"CI", primeiro_}, {"CF", ultimo_}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnDoContrato* c = DoContrato(ds->Fields(0).ComoInteger());
    if (!c) continue;
    c->recebeAdiantamento = ds->FieldByName("RECEBEADTO").EhNulo() ? 0 : ds->FieldByName("RECEBEADTO").ComoInteger();
    c->percentualAdiantamento = DecimalDoCampo(ds->FieldByName("PERCADTO"));
    c->diasExperiencia = (ds->FieldByName("DIACONTREXP").EhNulo() ? 0 : ds->FieldByName("DIACONTREXP").ComoInteger()) +
                         (ds->FieldByName("DIAPRORROGCONTREXP").EhNulo()
                              ? 0
                              : ds->FieldByName("DIAPRORROGCONTREXP").ComoInteger());
    c->calculaINSSEmpresa = ds->FieldByName("CALCULAINSSEMP").ComoString() != "0";
  }
}

// Each establishment's GPS table in force at the period's end, with the
// third parties of its FPAS code (the latest row of each entity).
TnAliquotasEmpresa LerAliquotasGPS(TnDMConexao& con, int empresa, int tabela, TnData data) {
  TnAliquotasEmpresa a;
  auto gps = con.Abrir(
      "SELECT CODIGOFPAS, PERCPARTEEMP, PERCPARTESAT, PERCACRESCFAP, PERCPARTETERC, PERCENTFINANC FROM GPS "
      "WHERE CODIGOEMPRESA = :E AND CODIGOTABGPS = :T AND DATAINICIAL <= :D ORDER BY DATAINICIAL DESC",
      {{"E", empresa}, {"T", tabela}, {"D", data}}, 1);
  if (gps->IsEmpty()) return a;
  a.definidas = true;
  a.codigoTabGPS = tabela;
  a.codigoFPAS = gps->Fields(0).EhNulo() ? 0 : gps->Fields(0).ComoInteger();
  a.empresa = DecimalDoCampo(gps->Fields(1), 4);
  a.rat = DecimalDoCampo(gps->Fields(2), 4);
  a.fap = DecimalDoCampo(gps->Fields(3), 4);
  a.terceiros = DecimalDoCampo(gps->Fields(4), 4);
  a.entidadeFinanceira = DecimalDoCampo(gps->Fields(5), 4);
  if (a.codigoFPAS == 0) return a;
  auto fpas = con.Abrir(
      "SELECT CODIGOTERCEIRO, ALIQUOTA FROM FPASIMPOSTO WHERE CODIGOFPAS = :F AND CODIGOTERCEIRO > 0 AND "
      "DATAINICIAL <= :D ORDER BY CODIGOTERCEIRO, DATAINICIAL DESC",
      {{"F", a.codigoFPAS}, {"D", data}});
  std::set<int> vistos;
  for (fpas->First(); !fpas->Eof(); fpas->Next())
    if (vistos.insert(fpas->Fields(0).ComoInteger()).second)
      a.entidades.push_back({fpas->Fields(0).ComoInteger(), DecimalDoCampo(fpas->Fields(1))});
  return a;
}

void TnCargaTipoCalculo::LerAliquotas() {
  auto estabs = con_.Abrir(
      "SELECT CODIGOESTAB, CODIGOTABGPS, PERCADIANTAMENTO FROM CFGESTABRUV WHERE CODIGOEMPRESA = :E",
      {{"E", periodo_.empresa}});
  std::map<int, int> tabelas;
  for (estabs->First(); !estabs->Eof(); estabs->Next()) {
    const int estab = estabs->Fields(0).ComoInteger();
    percentualDoEstab_[estab] = DecimalDoCampo(estabs->Fields(2), 4);
    if (!estabs->Fields(1).EhNulo() && estabs->Fields(1).ComoInteger() > 0) tabelas[estab] = estabs->Fields(1).ComoInteger();
  }
  for (const auto& [estab, tabela] : tabelas) {
    TnAliquotasEmpresa a = LerAliquotasGPS(con_, periodo_.empresa, tabela, periodo_.fim);
    if (!a.definidas) {
      avisos_.push_back("Filial " + std::to_string(estab) + ": tabela GPS " + std::to_string(tabela) +
                        " sem vigência em " + periodo_.fim.ParaTextoBR() + ": encargos da empresa não calculados");
      continue;
    }
    aliquotas_[estab] = std::move(a);
  }
}

// The advances paid in the competence's advance periods (type 8).
void TnCargaTipoCalculo::LerAdiantamentosDaCompetencia() {
  auto ds = con_.Abrir(
      std::string("SELECT CE.CODIGOFUNCCONTR, SUM(CE.VALOREVENTO)") + kItensDosPeriodos +
          " JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO WHERE CE.CODIGOEMPRESA = :E AND P.CODIGOTIPOCALC = :T "
          "AND P.COMPET = :C AND E.CODIGOPROCED = :PROC AND CE.CODIGOFUNCCONTR BETWEEN :CI AND :CF GROUP BY "
          "CE.CODIGOFUNCCONTR",
      {{"E", periodo_.empresa},
       {"T", static_cast<int>(TnTipoCalculoFolha::tcAdiantamento)},
       {"C", periodo_.compet},
       {"PROC", kProcAdiantamentoSalarial},
       {"CI", primeiro_},
       {"CF", ultimo_}});
  for (ds->First(); !ds->Eof(); ds->Next())
    if (TnDoContrato* c = DoContrato(ds->Fields(0).ComoInteger())) c->adiantamentoPago = DecimalDoCampo(ds->Fields(1));
}

// The year's leaves, cut to the year; the termination's own leave (type
// "07") is the dismissal, counted by DATADEM.
void TnCargaTipoCalculo::LerAfastamentosDoAno() {
  const TnData inicio = InicioDoAno(periodo_.compet), fim = FimDoAno(periodo_.compet);
  auto ds = con_.Abrir(
      "SELECT A.CODIGOFUNCCONTR, A.CODIGOSIT, A.DATAAFAST, A.DATATERMINO, A.DATAPREVTERMINO, S.TIPOSIT, "
      "S.CONSIDDIASSALDOSAL FROM AFASTAMENTO A LEFT JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT WHERE "
      "A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR BETWEEN :CI AND :CF AND A.DATAAFAST <= :FIM AND "
      "(A.DATATERMINO IS NULL OR A.DATATERMINO >= :INI)",
      {{"E", periodo_.empresa}, {"CI", primeiro_}, {"CF", ultimo_}, {"FIM", fim}, {"INI", inicio}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnDoContrato* c = DoContrato(ds->Fields(0).ComoInteger());
    if (!c || ds->FieldByName("TIPOSIT").ComoString() == "07") continue;
    TnData termino = DataDoCampo(ds->FieldByName("DATATERMINO"));
    if (termino.EhZero()) termino = DataDoCampo(ds->FieldByName("DATAPREVTERMINO"));
    if (termino.EhZero() || termino > fim) termino = fim;
    TnAfastamentoPeriodo a;
    a.codigoSit = ds->FieldByName("CODIGOSIT").ComoInteger();
    a.inicio = std::max(DataDoCampo(ds->FieldByName("DATAAFAST")), inicio);
    a.fim = termino;
    a.contaComoTrabalhado = SimDoCampo(ds->FieldByName("CONSIDDIASSALDOSAL"));
    if (a.inicio <= a.fim) c->afastamentosAno.push_back(a);
  }
}

// The pay of the year's monthly periods before the competence, per pay
// item; Completar keeps the variable items (pay of no role of its own).
void TnCargaTipoCalculo::LerVariaveisDoAno() {
  auto ds = con_.Abrir(
      std::string("SELECT CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, SUM(CE.VALOREVENTO)") + kItensDosPeriodos +
          " WHERE CE.CODIGOEMPRESA = :E AND P.CODIGOTIPOCALC = :T AND P.COMPET >= :INI AND P.COMPET < :C AND "
          "CE.CODIGOFUNCCONTR BETWEEN :CI AND :CF GROUP BY CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO",
      {{"E", periodo_.empresa},
       {"T", static_cast<int>(TnTipoCalculoFolha::tcMensal)},
       {"INI", InicioDoAno(periodo_.compet)},
       {"C", periodo_.compet},
       {"CI", primeiro_},
       {"CF", ultimo_}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnDoContrato* c = DoContrato(ds->Fields(0).ComoInteger());
    const TnEventoCalculo* e = catalogo_.Evento(ds->Fields(1).ComoInteger());
    if (!c || !e || EhEventoSistema(e->codigo) || e->remuneracao != 1 || e->Papel() != TnPapelEvento::Comum ||
        (e->tipoEvento != tpProvento && e->tipoEvento != tpVantagem))
      continue;
    c->variaveisAno[e->codigo] = DecimalDoCampo(ds->Fields(2));
  }
}

// The first instalment paid in the year's other periods, and the FGTS base
// its periods of the first instalment deposited.
void TnCargaTipoCalculo::LerPrimeiraParcela() {
  const TnParametros p{{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"INI", InicioDoAno(periodo_.compet)},
                       {"FIM", FimDoAno(periodo_.compet)}, {"CI", primeiro_}, {"CF", ultimo_},
                       {"PROC", kProcAdiantamento13}, {"PROCF", kProcFGTS13},
                       {"T", static_cast<int>(TnTipoCalculoFolha::tcAdiantamento13)}};
  const std::string doAno =
      std::string(kItensDosPeriodos) +
      " JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO WHERE CE.CODIGOEMPRESA = :E AND CE.CODIGOPERCALCULO <> :P AND "
      "P.COMPET BETWEEN :INI AND :FIM AND CE.CODIGOFUNCCONTR BETWEEN :CI AND :CF AND ";
  auto pagos = con_.Abrir("SELECT CE.CODIGOFUNCCONTR, SUM(CE.VALOREVENTO)" + doAno +
                              "E.CODIGOPROCED = :PROC GROUP BY CE.CODIGOFUNCCONTR",
                          p);
  for (pagos->First(); !pagos->Eof(); pagos->Next())
    if (TnDoContrato* c = DoContrato(pagos->Fields(0).ComoInteger())) c->adiantamento13Pago = DecimalDoCampo(pagos->Fields(1));
  auto fgts = con_.Abrir("SELECT CE.CODIGOFUNCCONTR, SUM(CE.BASEEVENTO)" + doAno +
                             "E.CODIGOPROCED = :PROCF AND P.CODIGOTIPOCALC = :T GROUP BY CE.CODIGOFUNCCONTR",
                         p);
  for (fgts->First(); !fgts->Eof(); fgts->Next())
    if (TnDoContrato* c = DoContrato(fgts->Fields(0).ComoInteger())) c->baseFGTS13Paga = DecimalDoCampo(fgts->Fields(1));
}

void TnCargaTipoCalculo::Completar(TnDadosContrato& d) const {
  d.tipoCalc = periodo_.tipoCalc;
  auto it = contratos_.find(d.contrato);
  if (it == contratos_.end()) return;
  const TnDoContrato& c = it->second;
  d.calculaINSSEmpresa = c.calculaINSSEmpresa;
  if (auto a = aliquotas_.find(Estabelecimento(d)); a != aliquotas_.end()) d.aliquotasEmpresa = a->second;
  d.doTipo.adiantamentoPago = c.adiantamentoPago;
  if (EhDecimoTerceiro(regime_)) Completar13(d, c);
  if (regime_ == TnRegimeCalculo::Adiantamento) CompletarAdiantamento(d, c);
}

void TnCargaTipoCalculo::Completar13(TnDadosContrato& d, const TnDoContrato& c) const {
  TnDadosTipoCalculo& t = d.doTipo;
  t.mesesAvos13 = MesesAvos13(periodo_.compet.Ano(), UltimoMesDoDecimo(periodo_), d.dataAdm, d.dataDem, c.afastamentosAno);
  t.avos13 = static_cast<int>(t.mesesAvos13.size());
  // The average divides by the months of the year before the competence
  // that gave a twelfth.
  t.mesesMedia13 = static_cast<int>(std::count_if(t.mesesAvos13.begin(), t.mesesAvos13.end(),
                                                  [&](int mes) { return mes < periodo_.compet.Mes(); }));
  for (const auto& [evento, soma] : c.variaveisAno) t.somaVariaveis13 = t.somaVariaveis13 + soma;
  if (t.mesesMedia13 > 0)
    t.media13 = ArredondarCentavos(t.somaVariaveis13.Dividir(TnDecimal(t.mesesMedia13), kEscalaCalculo));
  t.adiantamento13Pago = c.adiantamento13Pago;
  t.baseFGTS13Paga = c.baseFGTS13Paga;
}

// The contract's percentage, else its establishment's; none for who does
// not receive it, in the month of admission when it starts the month after,
// or during the trial period when it starts after it.
void TnCargaTipoCalculo::CompletarAdiantamento(TnDadosContrato& d, const TnDoContrato& c) const {
  TnDadosTipoCalculo& t = d.doTipo;
  const bool admitidoNoMes = d.dataAdm >= periodo_.compet.InicioDoMes() && d.dataAdm <= periodo_.compet.FimDoMes();
  if (c.recebeAdiantamento == 3) {
    t.motivoSemAdiantamento = "o contrato não recebe adiantamento";
  } else if (c.recebeAdiantamento == 2 && admitidoNoMes) {
    t.motivoSemAdiantamento = "recebe a partir do mês seguinte ao da admissão";
  } else if (c.recebeAdiantamento == 4 && periodo_.inicio <= d.dataAdm.SomarDias(c.diasExperiencia - 1)) {
    t.motivoSemAdiantamento = "recebe após o contrato de experiência (até " +
                              d.dataAdm.SomarDias(c.diasExperiencia - 1).ParaTextoBR() + ")";
  } else {
    auto estab = percentualDoEstab_.find(Estabelecimento(d));
    t.percentualAdiantamento = c.percentualAdiantamento.Sinal() > 0
                                   ? c.percentualAdiantamento
                                   : (estab == percentualDoEstab_.end() ? TnDecimal() : estab->second);
    if (t.percentualAdiantamento.Sinal() == 0) t.motivoSemAdiantamento = "sem percentual de adiantamento";
  }
}

}  // namespace payroll
