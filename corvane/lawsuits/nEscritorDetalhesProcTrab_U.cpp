/*
 * Writes the groups of a lawsuit contract that come from its detail tables, under XML nodes the
 * caller has already opened. Every read goes through LerDetalheEscritor, which binds the key of
 * the contract's current row, and the rows are written in the order of the query.
 * TemRemuneracaoProcTrab writes nothing; it lets the caller decide whether to open the parent node
 * before EscreverRemuneracaoProcTrab fills it.
 */
#include "nEscritorDetalhesProcTrab_U.h"

#include <cstdio>
#include <memory>
#include <string>

#include "nRuvDMProcTrabIntermitente_U.h"
#include "platform/bookkeeping/nEscritorBase_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// The columns are qualified with T, so a query that uses this condition must give its table that
// alias.
constexpr const char* kCondicaoContratoEscritor =
    " WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.NRPROCTRAB = :NRPROCTRAB AND T.CPFTRAB = :CPFTRAB AND "
    "T.IDESEQTRAB = :IDESEQTRAB AND T.SEQUENCIA = :SEQUENCIA";

// The names must match the placeholders of kCondicaoContratoEscritor. The values are passed as the
// contract row holds them, including the CPF.
TnParametros ChaveContratoEscritor(const TnClientDataSet& c) {
  return {{"CODIGOEMPRESA", c.FieldByName("CODIGOEMPRESA").Valor()},
          {"NRPROCTRAB", c.FieldByName("NRPROCTRAB").Valor()},
          {"CPFTRAB", c.FieldByName("CPFTRAB").Valor()},
          {"IDESEQTRAB", c.FieldByName("IDESEQTRAB").Valor()},
          {"SEQUENCIA", c.FieldByName("SEQUENCIA").Valor()}};
}

// Columns, table and order become part of the SQL text, so callers pass literals; only the key
// values are bound as parameters.
std::unique_ptr<TnClientDataSet> LerDetalheEscritor(const TnPedidoEvento& p, const TnClientDataSet& c, const std::string& colunas,
                                     const char* tabela, const char* ordem) {
  return p.conexao->Abrir("SELECT " + colunas + " FROM " + tabela + " T" + kCondicaoContratoEscritor + " ORDER BY " + ordem,
                          ChaveContratoEscritor(c));
}

// A null column is formatted from a default TnDecimal, so a mandatory amount still gets its
// element. Callers test optional amounts for null first.
std::string ValorEscritor(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return ValorESocial(f.EhNulo() ? TnDecimal() : f.ComoDecimal());
}

// Minutes as "HHMM".
std::string HoraESocialEscritor(std::int64_t minutos) {
  // Four digits and the terminator fit easily. For example, 485 minutes give 8 hours and 5
  // minutes, written "0805".
  char texto[8];
  std::snprintf(texto, sizeof texto, "%02d%02d", static_cast<int>(minutos / 60 % 100), static_cast<int>(minutos % 60));
  return texto;
}

// One dataset holds the days of the whole contract, so each call rewinds it and picks the rows of
// its own competence. Without First() the second competence would start at the end and find
// nothing.
void EscreverIntermitentesEscritor(TnNoProcTrab periodo, TnClientDataSet& dias, const TnData& compet, bool comHoras) {
  for (dias.First(); !dias.Eof(); dias.Next()) {
    // The full date is compared, not just month and year, so both tables must keep the same day in
    // COMPET.
    if (dias.FieldByName("COMPET").ComoData() != compet) continue;
    auto interm = periodo.Filho("infoInterm");
    interm.Texto("dia", std::to_string(InteiroOuZero(dias, "DIATRABALHADO")));
    const TnField& horas = dias.FieldByName("HORASTRABALHADAS");
    // Null hours leave hrsTrab out, while a stored zero is written as "0000".
    if (comHoras && !horas.EhNulo()) interm.Texto("hrsTrab", HoraESocialEscritor(horas.ComoInteger()));
  }
}

}  // namespace

// Reads a single column, since only the existence of a row matters. The rows themselves are read
// again when they are written.
bool TemRemuneracaoProcTrab(const TnPedidoEvento& p, const TnClientDataSet& c) {
  return !LerDetalheEscritor(p, c, "T.DTREMUN", "PROCTRABFUNCSALARIO", "T.DTREMUN")->IsEmpty();
}

void EscreverRemuneracaoProcTrab(TnNoProcTrab compl_, const TnPedidoEvento& p, const TnClientDataSet& c) {
  auto salarios = LerDetalheEscritor(p, c, "T.DTREMUN, T.VRSALFIX, T.UNDSALFIXO, T.DSCSALVAR", "PROCTRABFUNCSALARIO", "T.DTREMUN");
  for (salarios->First(); !salarios->Eof(); salarios->Next()) {
    auto remun = compl_.Filho("remuneracao");
    remun.Texto("dtRemun", DataESocial(salarios->FieldByName("DTREMUN").ComoData()))
        .Texto("vrSalFx", ValorEscritor(*salarios, "VRSALFIX"))
        .Texto("undSalFixo", std::to_string(InteiroOuZero(*salarios, "UNDSALFIXO")));
    // Keeps at most 999 bytes; substr from position 0 is also valid on an empty text.
    remun.TextoOpcional("dscSalVar", TextoAparado(*salarios, "DSCSALVAR").substr(0, 999));
  }
}

void EscreverObservacoesProcTrab(TnNoProcTrab vinc, const TnPedidoEvento& p, const TnClientDataSet& c) {
  auto notas = LerDetalheEscritor(p, c, "T.OBSERVACAO", "PROCTRABOBSERVACOES", "T.SEQOBSERVACAO");
  for (notas->First(); !notas->Eof(); notas->Next()) {
    const std::string texto = TextoAparado(*notas, "OBSERVACAO");
    // The node is created only once there is text, so a blank note leaves no empty observacoes
    // element.
    if (!texto.empty()) vinc.Filho("observacoes").Texto("observacao", texto);
  }
}

void EscreverMudancasEUnicidadeProcTrab(TnNoProcTrab contr, const TnPedidoEvento& p, const TnClientDataSet& c) {
  auto mudancas = LerDetalheEscritor(p, c, "T.CODCATEG, T.NATATIVIDADE, T.DTMUDCATEGATIV", "PROCTRABMUDCATEG", "T.SEQMUDCATEG");
  for (mudancas->First(); !mudancas->Eof(); mudancas->Next()) {
    auto mud = contr.Filho("mudCategAtiv");
    mud.Texto("codCateg", std::to_string(InteiroOuZero(*mudancas, "CODCATEG")));
    const int natureza = InteiroOuZero(*mudancas, "NATATIVIDADE");
    // A nature other than 1 or 2 is left out, whereas codCateg above is written even when it reads
    // as 0.
    if (natureza == 1 || natureza == 2) mud.Texto("natAtividade", std::to_string(natureza));
    mud.Texto("dtMudCategAtiv", DataESocial(mudancas->FieldByName("DTMUDCATEGATIV").ComoData()));
  }
  auto unificados = LerDetalheEscritor(p, c, "T.MATUNIC, T.CODCATEGUNIC, T.DTINICIOTSVE", "PROCTRABUNICCONTR", "T.SEQUNICCONTR");
  for (unificados->First(); !unificados->Eof(); unificados->Next()) {
    auto unic = contr.Filho("unicContr");
    const std::string matricula = TextoAparado(*unificados, "MATUNIC");
    unic.TextoOpcional("matUnic", matricula);
    // A registration number is enough to identify the unified contract, so category and start date
    // are written only without one. A row with MATUNIC "123" and CODCATEGUNIC 101 yields matUnic
    // alone.
    if (!matricula.empty()) continue;
    if (InteiroOuZero(*unificados, "CODCATEGUNIC") != 0)
      unic.Texto("codCateg", std::to_string(InteiroOuZero(*unificados, "CODCATEGUNIC")));
    if (!unificados->FieldByName("DTINICIOTSVE").EhNulo())
      unic.Texto("dtInicio", DataESocial(unificados->FieldByName("DTINICIOTSVE").ComoData()));
  }
}

void EscreverAbonoEPeriodosProcTrab(TnNoProcTrab valores, const TnPedidoEvento& p, const TnClientDataSet& c) {
  auto anos = LerDetalheEscritor(p, c, "T.ANOBASE", "PROCTRABABONO", "T.ANOBASE");
  // ANOBASE is a date column of which only the year is written: 2021-01-01 gives 2021.
  for (anos->First(); !anos->Eof(); anos->Next())
    valores.Filho("abono").Texto("anoBase", std::to_string(anos->FieldByName("ANOBASE").ComoData().Ano()));
  auto bases = LerDetalheEscritor(p, c, "T.*", "PROCTRABBASESCALCULO", "T.COMPET");
  // Read once for all competences; EscreverIntermitentesEscritor filters these rows inside the
  // loop instead of querying again for each month.
  auto dias = LerDetalheEscritor(p, c, "T.COMPET, T.DIATRABALHADO, T.HORASTRABALHADAS", "PROCTRABINTERMITENTE",
                  "T.COMPET, T.SEQINTERMITENTE");
  const bool comHoras = EhClassificacao22ProcTrab(p.codigoEmpresa);
  for (bases->First(); !bases->Eof(); bases->Next()) {
    const TnData compet = bases->FieldByName("COMPET").ComoData();
    auto periodo = valores.Filho("idePeriodo");
    periodo.Texto("perRef", MesAno(compet));
    auto base = periodo.Filho("baseCalculo");
    base.Texto("vrBcCpMensal", ValorEscritor(*bases, "BASECPMENSAL")).Texto("vrBcCp13", ValorEscritor(*bases, "BASECPDECIMO"));
    const std::string agente = TextoAparado(*bases, "AGENTENOCIVO");
    // A blank agent or "00" writes no infoAgNocivo. Otherwise std::stoi drops the leading zero, so
    // "02" becomes grauExp 2; it needs a text that begins with a number.
    if (!agente.empty() && agente != "00")
      base.Filho("infoAgNocivo").Texto("grauExp", std::to_string(std::stoi(agente)));
    auto fgts = periodo.Filho("infoFGTS");
    fgts.Texto("vrBcFGTSProcTrab", ValorEscritor(*bases, "VRBCFGTSPROCTRAB"));
    // Null means the element is omitted, but a stored zero is still written. vrBcFGTSProcTrab
    // above has no such test and is present in every period.
    if (!bases->FieldByName("VRBCFGTSSEFIP").EhNulo()) fgts.Texto("vrBcFGTSSefip", ValorEscritor(*bases, "VRBCFGTSSEFIP"));
    if (!bases->FieldByName("VRBCFGTSDECANT").EhNulo())
      fgts.Texto("vrBcFGTSDecAnt", ValorEscritor(*bases, "VRBCFGTSDECANT"));
    // The presence of VRBCPREV alone decides this group; CODCATEG only fills it and becomes 0 when
    // empty.
    if (!bases->FieldByName("VRBCPREV").EhNulo())
      periodo.Filho("baseMudCateg")
          .Texto("codCateg", std::to_string(InteiroOuZero(*bases, "CODCATEG")))
          .Texto("vrBcCPrev", ValorEscritor(*bases, "VRBCPREV"));
    EscreverIntermitentesEscritor(periodo, *dias, compet, comHoras);
  }
}

}  // namespace corvane
