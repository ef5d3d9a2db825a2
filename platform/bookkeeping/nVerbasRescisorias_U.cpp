/*
 * Reads a dismissed contract's pay and writes it into the eSocial termination events, S-2299 and
 * S-2399. LerDemonstrativosRescisao builds one statement per termination receipt and one per
 * payroll period marked for the termination, each with the workplace in force at the dismissal;
 * EscreverVerbasResc turns that list into XML. The remaining functions write or compute separate
 * parts of the same events: the changed CPF, alimony and the labour lawsuit. Data the layout would
 * refuse stops the event with an error naming the table and field to correct.
 */
#include "nVerbasRescisorias_U.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nEscritorRemuneracao_U.h"
#include "nEventoPeriodico_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The period rows whose pay is reported in the termination event.
constexpr int kGerarESocialRescisao = 2;

// The contract's establishment and tax workplace in force at the dismissal.
TnEstabLotacaoDemonstrativo EstabLotacaoDaRescisao(const TnPedidoEvento& p, int contrato, const TnData& dataResc) {
  // The newest transfer not later than the dismissal comes first. With transfers on 2020-01-01 and
  // 2023-05-01 and a dismissal on 2022-03-10, the 2020 workplace is used.
  auto local = p.conexao->Abrir(
      "SELECT CODIGOESTAB, CLASSIFORGAN FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
      "DATATRANSF <= :D ORDER BY DATATRANSF DESC",
      TnParametros{{"E", p.codigoEmpresa}, {"F", contrato}, {"D", dataResc}}, 1);
  if (local->IsEmpty())
    FalharCampo(p, "FUNCLOCAL", "CODIGOESTAB",
                "do contrato " + std::to_string(contrato) + " sem local de trabalho em vigor em " +
                    dataResc.ParaTextoBR());
  const int codigoEstab = InteiroOuZero(*local, "CODIGOESTAB");
  const std::string classif = TextoAparado(*local, "CLASSIFORGAN");
  return EstabLotacaoDaUnidade(p, "FUNCLOCAL", codigoEstab, classif, dataResc);
}

// The receipt's items sent to eSocial (`tabela` C joined with its pay item
// E in force at the date, `recibo` the receipt's columns), into the
// workplace's group; the items without rubric nature go to `semNatureza`.
void ItensDaRescisao(const TnPedidoEvento& p, const char* tabela, const std::string& recibo, TnParametros parametros,
                     TnEstabLotacaoDemonstrativo& grupo, std::vector<std::string>& semNatureza) {
  // The pay item's version is the latest one starting on or before :D. `parametros` must therefore
  // bind :E, :F and :D besides whatever `recibo` names. `tabela` and `recibo` become part of the
  // SQL text, so callers pass fixed literals, never data.
  auto ds = p.conexao->Abrir(
      std::string("SELECT C.CODIGOEVENTO, C.REFEREVENTO, C.VALOREVENTO, E.REFEREVENTO AS TIPOREFERENCIA, "
                  "E.DESCREVENTO, E.CODIGOEVENTOESOCIAL FROM ") + tabela +
          " C JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO AND E.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM "
          "EVENTO X WHERE X.CODIGOEVENTO = C.CODIGOEVENTO AND X.DATAINICIAL <= :D) WHERE C.CODIGOEMPRESA = :E AND "
          "C.CODIGOFUNCCONTR = :F AND " + recibo + " AND E.GERARESOCIAL = '1' AND C.VALOREVENTO <> 0 "
          "ORDER BY C.CODIGOEVENTO",
      parametros);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnItemDemonstrativo item;
    item.codigoEvento = InteiroOuZero(*ds, "CODIGOEVENTO");
    item.tipoReferencia = InteiroOuZero(*ds, "TIPOREFERENCIA");
    item.descricao = TextoAparado(*ds, "DESCREVENTO");
    item.referencia = ds->FieldByName("REFEREVENTO").EhNulo() ? TnDecimal(0) : ds->FieldByName("REFEREVENTO").ComoDecimal();
    item.valor = ds->FieldByName("VALOREVENTO").ComoDecimal();
    // Such an item is noted once and left out of the group. The caller raises a single error
    // afterwards, so that the user sees these rubrics together and not one per attempt.
    if (InteiroOuZero(*ds, "CODIGOEVENTOESOCIAL") == 0) {
      const std::string codigo = std::to_string(item.codigoEvento);
      if (std::find(semNatureza.begin(), semNatureza.end(), codigo) == semNatureza.end()) semNatureza.push_back(codigo);
      continue;
    }
    if (item.valor.Sinal() < 0)
      FalharCampo(p, tabela, "VALOREVENTO",
                  "negativo no evento " + std::to_string(item.codigoEvento) + " (" + item.descricao +
                      "): o leiaute aceita apenas valores positivos, o sinal é o tipo da rubrica");
    // A rubric appears once per workplace: two rows of the same code with 500.00 and 80.00 become
    // one item of 580.00, their references added too. Description and reference type stay those of
    // the first row.
    auto mesmo = std::find_if(grupo.itens.begin(), grupo.itens.end(),
                              [&](const TnItemDemonstrativo& i) { return i.codigoEvento == item.codigoEvento; });
    if (mesmo == grupo.itens.end()) {
      grupo.itens.push_back(item);
    } else {
      mesmo->referencia = mesmo->referencia + item.referencia;
      mesmo->valor = mesmo->valor + item.valor;
    }
  }
}

// procCS: a judicial process of the contract in force in the dismissal's
// month over its FGTS (FUNCPROCESSO.ABRANGENCIADECISAO 3), which suspends
// the termination's social contribution; its number of 20 digits, else
// EnGeracaoXML naming PROCESSOJUDADM.NUMEROPROC.
void EscreverProcessoContribuicaoRescisoria(TnDocumentoXMLEvento::TnNo verbas, const TnPedidoEvento& p,
                                            const TnDemonstrativo& d) {
  constexpr int kAbrangenciaFGTS = 3;
  // The process period has to overlap the dismissal's month: it starts by the month's last day and
  // ends on or after its first. If several do, the one with the lowest code is used.
  auto ds = p.conexao->Abrir(
      "SELECT CODIGOPROCESSOJUDADM FROM FUNCPROCESSO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND "
      "ABRANGENCIADECISAO = :A AND DATAINICIAL <= :FIM AND DATAFINAL >= :INICIO ORDER BY CODIGOPROCESSOJUDADM",
      TnParametros{{"E", p.codigoEmpresa},
                   {"F", d.codigoFuncContr},
                   {"A", kAbrangenciaFGTS},
                   {"FIM", d.compet.FimDoMes()},
                   {"INICIO", d.compet.InicioDoMes()}},
      1);
  // Without such a process the group is simply absent; this is not an error.
  if (ds->IsEmpty()) return;
  const int codigo = InteiroOuZero(*ds, "CODIGOPROCESSOJUDADM");
  const TnReferenciaProcesso r = LerReferenciaProcesso(p, codigo, false);
  if (r.nrProc.size() != 20)
    FalharCampo(p, "PROCESSOJUDADM", "NUMEROPROC",
                "do processo " + std::to_string(codigo) +
                    " (contribuição social rescisória) não é judicial de 20 dígitos");
  verbas.Filho("procCS").Texto("nrProcJud", r.nrProc);
}

// The instrument of a collective agreement's complementary termination
// (TIPORESCISAO 5 with its raise): the raise's kind (TIPOINSTRUMENTO 1 to 5,
// "A" to "E"), homologation date and description; its pay is the
// difference of the dismissal's month, declared as an earlier period's.
constexpr int kTipoRescisaoComplDissidio = 5;
TnAcordoDemonstrativo AcordoDaRescisao(const TnPedidoEvento& p, int dissidio) {
  auto ds = p.conexao->Abrir(
      "SELECT TIPOINSTRUMENTO, DATAHOMOLOGACAO, OBSERVACAO FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO = :D",
      TnParametros{{"D", dissidio}});
  // The error names RESCISAO because the dangling code is stored there, not in the agreement's
  // table.
  if (ds->IsEmpty()) FalharCampo(p, "RESCISAO", "CODIGOSINDDISSIDIOEMP", std::to_string(dissidio) + " não cadastrado");
  const int tipo = InteiroOuZero(*ds, "TIPOINSTRUMENTO");
  // This range check must come before the letter is computed, or the sum below could give a
  // character outside "A" to "E".
  if (tipo < 1 || tipo > 5)
    FalharCampo(p, "SINDDISSIDIO", "TIPOINSTRUMENTO", std::to_string(tipo) + " inválido no dissídio " + std::to_string(dissidio));
  TnAcordoDemonstrativo a;
  // Kind 3 gives 'A' + 3 - 1, which is "C".
  a.tpAcConv = std::string(1, static_cast<char>('A' + tipo - 1));
  // The homologation date is optional: when null, the XML leaves dtAcConv out. The description, in
  // contrast, is required.
  if (!ds->FieldByName("DATAHOMOLOGACAO").EhNulo()) a.dtAcConv = ds->FieldByName("DATAHOMOLOGACAO").ComoData();
  a.dsc = TextoAparado(*ds, "OBSERVACAO");
  if (a.dsc.empty())
    FalharCampo(p, "SINDDISSIDIO", "OBSERVACAO",
                "(descrição no eSocial) não informada para a rescisão complementar do dissídio " + std::to_string(dissidio));
  return a;
}

// infoPerAnt of a collective agreement's complementary termination: the
// instrument and the dismissal's month with the workplace's items.
void EscreverPeriodoAnteriorRescisao(TnDocumentoXMLEvento::TnNo dm, const TnDemonstrativo& d,
                                     const std::function<void(TnDocumentoXMLEvento::TnNo)>& escreverEstab) {
  // The caller must have checked that `d.acordo` holds a value, since it is dereferenced here
  // without a test.
  const TnAcordoDemonstrativo& a = *d.acordo;
  auto adc = dm.Filho("infoPerAnt").Filho("ideADC");
  if (a.dtAcConv) adc.Texto("dtAcConv", DataESocial(*a.dtAcConv));
  adc.Texto("tpAcConv", a.tpAcConv).Texto("dsc", a.dsc.substr(0, 255));
  auto periodo = adc.Filho("idePeriodo");
  periodo.Texto("perRef", MesAno(d.compet));
  // The workplace's content comes from the caller's function, so it is the same here as in the
  // current period's group.
  escreverEstab(periodo.Filho("ideEstabLot"));
}

}  // namespace

// Returns the receipts first, by COMPLEMENTAR, then the periods, by month and code. Statements
// without items stay in the list; EscreverVerbasResc skips them. Throws when the contract has no
// workplace at the dismissal or when an item cannot be reported.
std::vector<TnDemonstrativo> LerDemonstrativosRescisao(const TnPedidoEvento& p, int contrato, const TnData& dataResc) {
  const TnEstabLotacaoDemonstrativo local = EstabLotacaoDaRescisao(p, contrato, dataResc);
  const int categoria = CategoriaDoContrato(p, contrato);
  std::vector<TnDemonstrativo> lista;
  std::vector<std::string> semNatureza;
  // Gives each statement what all share. The month is the dismissal's even for period statements,
  // and each statement has its own copy of the workplace, so items added to one do not show in
  // another. EscreverVerbasResc relies on there being exactly one workplace.
  const auto novo = [&](TnOrigemDemonstrativo origem) {
    TnDemonstrativo d;
    d.origem = origem;
    d.codigoFuncContr = contrato;
    d.codCateg = categoria;
    d.compet = dataResc.InicioDoMes();
    d.estabelecimentos = {local};
    return d;
  };
  auto rescisoes = p.conexao->Abrir(
      "SELECT COMPLEMENTAR, DATAPGTORESC, TIPORESCISAO, CODIGOSINDDISSIDIOEMP FROM RESCISAO WHERE CODIGOEMPRESA = :E "
      "AND CODIGOFUNCCONTR = :F ORDER BY COMPLEMENTAR",
      TnParametros{{"E", p.codigoEmpresa}, {"F", contrato}});
  for (rescisoes->First(); !rescisoes->Eof(); rescisoes->Next()) {
    const int complementar = InteiroOuZero(*rescisoes, "COMPLEMENTAR");
    TnDemonstrativo d = novo(TnOrigemDemonstrativo::Rescisao);
    d.ideDmDev = IdeDmDevDaRescisao(p, contrato, complementar);
    if (!rescisoes->FieldByName("DATAPGTORESC").EhNulo())
      d.dataPagamento = rescisoes->FieldByName("DATAPGTORESC").ComoData();
    const int dissidio = InteiroOuZero(*rescisoes, "CODIGOSINDDISSIDIOEMP");
    // All three conditions are needed: from the second complementary receipt on, an agreement
    // recorded, and the agreement's termination type. Any other receipt has no `acordo` and is
    // written as current pay.
    if (complementar >= 2 && dissidio != 0 && InteiroOuZero(*rescisoes, "TIPORESCISAO") == kTipoRescisaoComplDissidio)
      d.acordo = AcordoDaRescisao(p, dissidio);
    ItensDaRescisao(p, "RESCISAOEVENTO", "C.COMPLEMENTAR = :R",
                    TnParametros{{"E", p.codigoEmpresa}, {"F", contrato}, {"R", complementar}, {"D", dataResc}},
                    d.estabelecimentos.front(), semNatureza);
    lista.push_back(std::move(d));
  }
  // P.COMPET only orders the rows here; it is not copied into the statement.
  auto periodos = p.conexao->Abrir(
      "SELECT F.CODIGOPERCALCULO, F.DATAPGTOFOLHA, F.INDMV, P.COMPET FROM FUNCPERCALCULO F JOIN PERIODOCALCULO P ON "
      "P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO WHERE F.CODIGOEMPRESA = :E AND "
      "F.CODIGOFUNCCONTR = :F AND F.GERARESOCIAL = :G ORDER BY P.COMPET, F.CODIGOPERCALCULO",
      TnParametros{{"E", p.codigoEmpresa}, {"F", contrato}, {"G", kGerarESocialRescisao}});
  for (periodos->First(); !periodos->Eof(); periodos->Next()) {
    TnDemonstrativo d = novo(TnOrigemDemonstrativo::Periodo);
    d.codigoPerCalculo = InteiroOuZero(*periodos, "CODIGOPERCALCULO");
    d.indMV = InteiroOuZero(*periodos, "INDMV");
    d.ideDmDev = IdeDmDevDoPeriodo(p, contrato, d.codigoPerCalculo);
    if (!periodos->FieldByName("DATAPGTOFOLHA").EhNulo())
      d.dataPagamento = periodos->FieldByName("DATAPGTOFOLHA").ComoData();
    ItensDaRescisao(p, "CALCULOEVENTO", "C.CODIGOPERCALCULO = :P",
                    TnParametros{{"E", p.codigoEmpresa}, {"F", contrato}, {"P", d.codigoPerCalculo}, {"D", dataResc}},
                    d.estabelecimentos.front(), semNatureza);
    lista.push_back(std::move(d));
  }
  // Checked after both loops so that the message covers receipts and periods alike, for example
  // "rubricas 120, 315".
  if (!semNatureza.empty()) {
    std::string rubricas;
    for (const std::string& c : semNatureza) rubricas += (rubricas.empty() ? "" : ", ") + c;
    throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento +
                       ": campo EVENTO.CODIGOEVENTOESOCIAL das rubricas " + rubricas + " não informado.");
  }
  // Codes are unique within a group after the merging, so there are no ties and the order is the
  // same on each run.
  for (TnDemonstrativo& d : lista)
    std::sort(d.estabelecimentos.front().itens.begin(), d.estabelecimentos.front().itens.end(),
              [](const TnItemDemonstrativo& a, const TnItemDemonstrativo& b) { return a.codigoEvento < b.codigoEvento; });
  return lista;
}

// Expects the list as LerDemonstrativosRescisao returns it: one contract, one month and a
// workplace in each statement. `evento` chooses between the S-2299 and S-2399 structures.
void EscreverVerbasResc(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& p,
                        const std::vector<TnDemonstrativo>& demonstrativos, TnEventoTermino evento) {
  // The group is created only if some statement has items, which avoids an empty verbasResc. An
  // empty list also ends here, so the later uses of front() have an element.
  const bool algum = std::any_of(demonstrativos.begin(), demonstrativos.end(), [](const TnDemonstrativo& d) {
    return !d.estabelecimentos.empty() && !d.estabelecimentos.front().itens.empty();
  });
  if (!algum) return;
  if (demonstrativos.size() > 50) FalharCampo(p, "RESCISAO", "COMPLEMENTAR", "mais de 50 demonstrativos na rescisão");
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  auto verbas = info.Filho("verbasResc");
  for (const TnDemonstrativo& d : demonstrativos) {
    const TnEstabLotacaoDemonstrativo& g = d.estabelecimentos.front();
    if (g.itens.empty()) continue;
    auto dm = verbas.Filho("dmDev");
    dm.Texto("ideDmDev", d.ideDmDev);
    const bool desligamento = evento == TnEventoTermino::Desligamento;
    // Writes one workplace into whichever parent the event's layout asks for. It captures the
    // current statement by reference, so it must be used within this turn of the loop.
    const auto escreverEstab = [&](TnDocumentoXMLEvento::TnNo estab) {
      estab.Texto("tpInsc", std::to_string(g.tpInsc)).Texto("nrInsc", g.nrInsc).Texto("codLotacao", g.codLotacao);
      EscreverItensRubrica(estab, "detVerbas", p, cfg, g.itens);
      // The exposure degree belongs to S-2299 alone, for categories subject to harmful agents, and
      // is the one in force on the last day of the dismissal's month.
      if (desligamento && CategoriaComAgenteNocivo(d.codCateg))
        estab.Filho("infoAgNocivo")
            .Texto("grauExp", std::to_string(GrauExposicaoNaData(p, d.codigoFuncContr, d.compet.FimDoMes())));
      // A Simples company taxed on both kinds of activity says which the workplace's is.
      if (cfg.classifTrib == kClassifTribSimplesConcomitante && g.atividadeSimples >= 1 && g.atividadeSimples <= 3)
        estab.Filho("infoSimples").Texto("indSimples", std::to_string(g.atividadeSimples));
    };
    // A collective agreement's complementary termination pays an earlier
    // period's difference (S-2299 only: S-2399 has no such group).
    if (desligamento && d.acordo)
      EscreverPeriodoAnteriorRescisao(dm, d, escreverEstab);
    else
      escreverEstab(desligamento ? dm.Filho("infoPerApur").Filho("ideEstabLot") : dm.Filho("ideEstabLot"));
  }
  // The worker's processes in force and outside contracts in the dismissal's
  // month, as the remuneration event declares them.
  TnChavePeriodica chave;
  // Any statement would do, since all carry the same month and contract.
  chave.compet = demonstrativos.front().compet;
  auto pessoa = p.conexao->Abrir(
      "SELECT S.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA S ON S.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE "
      "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :F",
      TnParametros{{"E", p.codigoEmpresa}, {"F", demonstrativos.front().codigoFuncContr}});
  chave.cpf = pessoa->IsEmpty() ? std::string() : SoDigitos(TextoAparado(*pessoa, "CPFFUNC"));
  // These calls follow the loop, so their groups come after the dmDev elements; the order of the
  // calls is the order in the XML.
  EscreverProcessosTrabalhador(verbas, p, chave, demonstrativos);
  EscreverMultiplosVinculos(verbas, p, chave, demonstrativos);
  if (evento == TnEventoTermino::Desligamento) EscreverProcessoContribuicaoRescisoria(verbas, p, demonstrativos.front());
}

// True only if the calendar has a date for periodic events in this environment and phase group and
// `data` is strictly earlier. The date itself, a missing row or a null date all give false.
bool AntesDosEventosPeriodicos(const TnPedidoEvento& p, const TnCFGEmpresa& cfg, const TnData& data) {
  constexpr int kTipoEventoPeriodicoCalendario = 3;
  auto ds = p.conexao->Abrir(
      "SELECT DATA FROM ESOCIALFASEAMENTO WHERE TIPOAMBIENTE = :A AND CODIGOFASEAMENTO = :G AND TIPOEVENTO = :T",
      TnParametros{{"A", cfg.tipoAmbiente}, {"G", cfg.faseamento}, {"T", kTipoEventoPeriodicoCalendario}});
  return !ds->IsEmpty() && !ds->FieldByName("DATA").EhNulo() && data < ds->FieldByName("DATA").ComoData();
}

void EscreverMudancaCPFTermino(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& p, int contrato,
                               const std::string& cpfAnterior, const std::string& motivo) {
  // The contract is looked up as the origin of the change, and the most recent change supplies the
  // new CPF.
  auto ds = p.conexao->Abrir(
      "SELECT CPFATUAL FROM FUNCMUDANCACPF WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTRORIGEM = :F ORDER BY "
      "DATAINICIAL DESC",
      TnParametros{{"E", p.codigoEmpresa}, {"F", contrato}}, 1);
  const std::string novo = ds->IsEmpty() ? std::string() : SoDigitos(TextoAparado(*ds, "CPFATUAL"));
  // Both sides are reduced to digits, so the same CPF with and without its mask counts as
  // unchanged and is refused.
  if (novo.size() != 11 || novo == SoDigitos(cpfAnterior))
    FalharCampo(p, "FUNCMUDANCACPF", "CPFATUAL",
                "do contrato " + std::to_string(contrato) + " não informado ou igual ao CPF anterior (o motivo " +
                    motivo + ", mudança de CPF, pede o novo CPF do trabalhador)");
  info.Filho("mudancaCPF").Texto("novoCPF", novo);
}

TnDecimal PensaoSobreFGTS(const TnPedidoEvento& p, const TnClientDataSet& resc) {
  // Adds a range to the shared query, whose :E and :C are bound here too. It covers the receipts
  // from 1 up to this one: for COMPLEMENTAR 3, receipts 1, 2 and 3.
  const auto ds =
      p.conexao->Abrir(std::string(kSQLPensaoSobreFGTS) + " AND CP.COMPLEMENTAR >= 1 AND CP.COMPLEMENTAR <= :S",
                       TnParametros{{"E", p.codigoEmpresa},
                                    {"C", resc.FieldByName("CODIGOFUNCCONTR").ComoInteger()},
                                    {"S", resc.FieldByName("COMPLEMENTAR").ComoInteger()}});
  const TnField& soma = ds->Fields(0);
  // A null total means no alimony and becomes zero.
  return soma.EhNulo() ? TnDecimal() : soma.ComoDecimal();
}

void EscreverPensaoTermino(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& p, const TnClientDataSet& resc,
                           const TnDecimal& valorPensaoFGTS) {
  const TnField& percentual = resc.FieldByName("PERCPENSAOJUD");
  // Rounding comes before both tests, so they judge the value that is written: 0.004 becomes zero
  // and counts as no percentage, and 100.004 becomes 100 and is accepted.
  const TnDecimal perc = percentual.EhNulo() ? TnDecimal(0) : percentual.ComoDecimal().Arredondar(2);
  if (perc > TnDecimal(100)) FalharCampo(p, "RESCISAO", "PERCPENSAOJUD", "acima de 100%");
  const bool comPercentual = perc.Sinal() > 0, comValor = valorPensaoFGTS.Sinal() > 0;
  // The code adds 1 for a percentage and 2 for an amount: neither gives 0, only 30% gives 1, only
  // an amount gives 2, and both give 3. The two optional fields below follow the same flags, so
  // code and fields cannot disagree.
  info.Texto("pensAlim", std::to_string((comPercentual ? 1 : 0) + (comValor ? 2 : 0)));
  if (comPercentual) info.Texto("percAliment", perc.ParaTexto());
  if (comValor) info.Texto("vrAlim", ValorESocial(valorPensaoFGTS));
}

void EscreverProcessoTrabalhistaTermino(TnDocumentoXMLEvento::TnNo info, const TnPedidoEvento& p,
                                        const TnClientDataSet& resc) {
  const std::string processo = TextoAparado(resc, "NUMPROCTRAB");
  if (processo.empty()) return;
  // The first test counts the digits and the second refuses anything else. A number written as
  // 0001234-56.2020.5.01.0001 has its 20 digits but 25 characters, so it fails the second. The
  // text can then be written as it is.
  if (SoDigitos(processo).size() != 20 || SoDigitos(processo).size() != processo.size())
    FalharCampo(p, "RESCISAO", "NUMPROCTRAB", "(processo trabalhista) sem os 20 dígitos");
  info.Texto("nrProcTrab", processo);
}

}  // namespace bookkeeping
