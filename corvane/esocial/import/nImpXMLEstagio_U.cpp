#include "nImpXMLEstagio_U.h"

#include <map>
#include <memory>
#include <string>

#include "nImpXMLTabelasEvento_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nValorPequeno_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr const char* kCNPJ = "99.999.999/9999-99";

// The places of S-2206's contract, S-2306's complementary data, S-2299's
// termination and S-2210's accident place and medical certificate.
#define VINC "altContratual.vinculo."
#define CONTR "altContratual.vinculo.infoContrato."
#define TSV "infoTSVAlteracao.infoComplementares."
#define DESL "infoDeslig."
#define LOCAL "cat.localAcidente."
#define ATEST "cat.atestado."
// S-1210's complementary income-tax groups, each row under its payment's
// beneficiary, employer and medical report date; a group without a report
// (the layout's dtLaudo is only for a serious illness) keeps 01/01/1900 in
// the key.
#define IRC "ideBenef.infoIRComplem."
#define PGTO_IR                                                                 \
  {"CPFTRAB", "ideBenef.cpfBenef"}, {"NRINSC", "ideEmpregador.nrInsc"},         \
  {"DTLAUDO", "@dtLaudo", nullptr, "1900-01-01"}
// A loan deduction under the item of pay it is taken from.
#define DESC_FOLHA                                                                            \
  {"CODRUBR", "@codRubr"}, {"TPDESC", "@tpDesc"}, {"INSTFINANC", "@instFinanc"}, {"NRDOC", "@nrDoc"}, \
      {"OBSERVACAO", "@observacao"}

const std::vector<TnEstagioDef> kEstagios{
    {"2205",
     "IMPXMLALTCADASTRAL",
     nullptr,
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"},
      {"DTALTERACAO", "alteracao.dtAlteracao"},
      {"NMTRAB", "alteracao.dadosTrabalhador.nmTrab"},
      {"NMSOC", "alteracao.dadosTrabalhador.nmSoc"},
      {"SEXO", "alteracao.dadosTrabalhador.sexo"},
      {"RACACOR", "alteracao.dadosTrabalhador.racaCor"},
      {"ESTCIV", "alteracao.dadosTrabalhador.estCiv"},
      {"GRAUINSTR", "alteracao.dadosTrabalhador.grauInstr"},
      {"TPLOGRAD", "alteracao.dadosTrabalhador.endereco.brasil.tpLograd"},
      {"DSCLOGRAD", "alteracao.dadosTrabalhador.endereco.brasil.dscLograd"},
      {"NRLOGRAD", "alteracao.dadosTrabalhador.endereco.brasil.nrLograd"},
      {"BAIRRO", "alteracao.dadosTrabalhador.endereco.brasil.bairro"},
      {"CEP", "alteracao.dadosTrabalhador.endereco.brasil.cep"},
      {"CODMUNIC", "alteracao.dadosTrabalhador.endereco.brasil.codMunic"},
      {"UF", "alteracao.dadosTrabalhador.endereco.brasil.uf"},
      {"FONEPRINC", "alteracao.dadosTrabalhador.contato.fonePrinc"},
      {"EMAILPRINC", "alteracao.dadosTrabalhador.contato.emailPrinc"},
      {"DEFFISICA", "alteracao.dadosTrabalhador.infoDeficiencia.defFisica"},
      {"DEFVISUAL", "alteracao.dadosTrabalhador.infoDeficiencia.defVisual"},
      {"DEFAUDITIVA", "alteracao.dadosTrabalhador.infoDeficiencia.defAuditiva"},
      {"DEFMENTAL", "alteracao.dadosTrabalhador.infoDeficiencia.defMental"},
      {"DEFINTELECTUAL", "alteracao.dadosTrabalhador.infoDeficiencia.defIntelectual"},
      {"REABREADAP", "alteracao.dadosTrabalhador.infoDeficiencia.reabReadap"},
      {"INFOCOTA", "alteracao.dadosTrabalhador.infoDeficiencia.infoCota"}},
     {{"STATUSFUNCPESSOA", {}}}},
    {"2205",
     "IMPXMLALTCADASTRALDEP",
     "alteracao.dadosTrabalhador.dependente",
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"},
      {"DTALTERACAO", "alteracao.dtAlteracao"},
      {"TPDEP", "@tpDep"},
      {"NMDEP", "@nmDep"},
      {"DTNASCTO", "@dtNascto"},
      {"CPFDEP", "@cpfDep"},
      {"DEPIRRF", "@depIRRF"},
      {"DEPSF", "@depSF"},
      {"INCTRAB", "@incTrab"},
      {"SEXODEP", "@sexoDep"}},
     {{"STATUSDEPENDENTE", {}}}},
    {"2206",
     "IMPXMLHISTORICOCONTR",
     nullptr,
     {{"CPFTRAB", "ideVinculo.cpfTrab"},
      {"MATRICULA", "ideVinculo.matricula"},
      {"CODCATEG", CONTR "codCateg"},
      {"DTALTERACAO", "altContratual.dtAlteracao"},
      {"DTEF", "altContratual.dtEf"},
      {"DSCALTERACAO", "altContratual.dscAlt"},
      {"CNPJSINDCATEGPROF", VINC "infoRegimeTrab.infoCeletista.cnpjSindCategProf", kCNPJ},
      {"TPREGJOR", VINC "infoRegimeTrab.infoCeletista.tpRegJor"},
      {"CODCARGO", CONTR "codCargo"},
      {"NMCARGO", CONTR "nmCargo"},
      {"CODCBO", CONTR "CBOCargo"},
      {"CODFUNCAO", CONTR "codFuncao"},
      {"NMFUNCAO", CONTR "nmFuncao"},
      {"CBOFUNCAO", CONTR "CBOFuncao"},
      {"VRSALFX", CONTR "remuneracao.vrSalFx"},
      {"UNDSALFIXO", CONTR "remuneracao.undSalFixo"},
      {"DSCSALVAR", CONTR "remuneracao.dscSalVar"},
      {"TPINSC", CONTR "localTrabalho.localTrabGeral.tpInsc"},
      {"LOCALTRABALHO", CONTR "localTrabalho.localTrabGeral.nrInsc"},
      {"QTDHRSSEM", CONTR "horContratual.qtdHrsSem"},
      {"TPJORNADA", CONTR "horContratual.tpJornada"},
      {"TMPPARC", CONTR "horContratual.tmpParc"},
      {"DSCJORN", CONTR "horContratual.dscJorn"}},
     {{"STATUSFUNCARGO", {"CODCARGO", "NMCARGO", "CODFUNCAO", "NMFUNCAO"}},
      {"STATUSFUNCSALARIO", {"VRSALFX", "UNDSALFIXO"}},
      {"STATUSFUNCSINDICATO", {"CNPJSINDCATEGPROF"}},
      {"STATUSFUNLOCAL", {"LOCALTRABALHO"}},
      {"STATUSFUNCESCALA", {"QTDHRSSEM", "TPJORNADA", "DSCJORN"}}}},
    {"2306",
     "IMPXMLHISTORICOCONTR",
     nullptr,
     {{"CPFTRAB", "ideTrabSemVinculo.cpfTrab"},
      {"MATRICULA", "ideTrabSemVinculo.matricula"},
      {"CODCATEG", "ideTrabSemVinculo.codCateg"},
      {"DTALTERACAO", "infoTSVAlteracao.dtAlteracao"},
      {"CODCARGO", TSV "cargoFuncao.codCargo"},
      {"NMCARGO", TSV "cargoFuncao.nmCargo"},
      {"CODCBO", TSV "cargoFuncao.CBOCargo"},
      {"CODFUNCAO", TSV "cargoFuncao.codFuncao"},
      {"NMFUNCAO", TSV "cargoFuncao.nmFuncao"},
      {"CBOFUNCAO", TSV "cargoFuncao.CBOFuncao"},
      {"VRSALFX", TSV "remuneracao.vrSalFx"},
      {"UNDSALFIXO", TSV "remuneracao.undSalFixo"},
      {"DSCSALVAR", TSV "remuneracao.dscSalVar"}},
     {{"STATUSFUNCARGO", {"CODCARGO", "NMCARGO", "CODFUNCAO", "NMFUNCAO"}},
      {"STATUSFUNCSALARIO", {"VRSALFX", "UNDSALFIXO"}}}},
    {"2220",
     "IMPXMLEXAMES",
     nullptr,
     {{"CPFTRAB", "ideVinculo.cpfTrab"},
      {"MATRICULA", "ideVinculo.matricula"},
      {"CODCATEG", "ideVinculo.codCateg"},
      {"INDRETIF", "ideEvento.indRetif"},
      {"TPEXAMEOCUP", "exMedOcup.tpExameOcup"},
      {"DTASO", "exMedOcup.aso.dtAso"},
      {"RESASO", "exMedOcup.aso.resAso"},
      {"NMMED", "exMedOcup.aso.medico.nmMed"},
      {"NRCRM", "exMedOcup.aso.medico.nrCRM"},
      {"UFCRM", "exMedOcup.aso.medico.ufCRM"},
      {"CPFRESP", "exMedOcup.respMonit.cpfResp"},
      {"NMRESP", "exMedOcup.respMonit.nmResp"},
      {"NRCRMRESP", "exMedOcup.respMonit.nrCRM"},
      {"UFCRMRESP", "exMedOcup.respMonit.ufCRM"}},
     {{"STATUSFUNCEXAMEMED", {}}}},
    {"2220",
     "IMPXMLEXAMESCOMPLEMENTARES",
     "exMedOcup.aso.exame",
     {{"CPFTRAB", "ideVinculo.cpfTrab"},
      {"TPEXAMEOCUP", "exMedOcup.tpExameOcup"},
      {"DTASO", "exMedOcup.aso.dtAso"},
      {"DTEXM", "@dtExm"},
      {"PROCREALIZADO", "@procRealizado"},
      {"OBSPROC", "@obsProc"},
      {"ORDEXAME", "@ordExame"},
      {"INDRESULT", "@indResult"}},
     {}},
    {"2299",
     "IMPXMLDESLIG",
     nullptr,
     {{"CPFTRAB", "ideVinculo.cpfTrab"},
      {"MATRICULA", "ideVinculo.matricula"},
      {"INDRETIF", "ideEvento.indRetif"},
      {"MTVDESLIG", DESL "mtvDeslig"},
      {"DTDESLIG", DESL "dtDeslig"},
      {"DTAVPRV", DESL "dtAvPrv"},
      {"INDPAGTOAPI", DESL "indPagtoAPI"},
      {"DTPROJFIMAPI", DESL "dtProjFimAPI"},
      {"PENSALIM", DESL "pensAlim"},
      {"PERCALIMENT", DESL "percAliment"},
      {"VRALIM", DESL "vrAlim"},
      {"NRPROCTRAB", DESL "nrProcTrab"},
      {"OBSERVACAO", DESL "observacoes.observacao"},
      {"INDREMUN", DESL "remunAposDeslig.indRemun"},
      {"DTFIMREMUN", DESL "remunAposDeslig.dtFimRemun"},
      {"SUCESSAOTPINSC", DESL "sucessaoVinc.tpInsc"},
      {"SUCESSAONRINSC", DESL "sucessaoVinc.nrInsc"},
      {"NOVOCPF", DESL "mudancaCPF.novoCPF"}},
     {}},
    {"2299",
     "IMPXMLDESLIGDETVERB",
     DESL "verbasResc.dmDev.infoPerApur.ideEstabLot.detVerbas",
     {{"CPFTRAB", "ideVinculo.cpfTrab"},
      {"IDEDMDEV", "@ideDmDev"},
      {"CODLOTACAO", "@codLotacao"},
      {"CODRUBR", "@codRubr"},
      {"QTDRUBR", "@qtdRubr"},
      {"FATORRUBR", "@fatorRubr"},
      {"VRRUBR", "@vrRubr"},
      {"INDAPURIR", "@indApurIR"}},
     {}},
    {"2299",
     "IMPXMLDESLIGDESCFOLHA",
     DESL "verbasResc.dmDev.infoPerApur.ideEstabLot.detVerbas.descFolha",
     {{"CPFTRAB", "ideVinculo.cpfTrab"}, DESC_FOLHA},
     {}},
    {"1200",
     "IMPXMLREMUNERACAO",
     nullptr,
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"},
      {"TPINSC", "ideEmpregador.tpInsc"},
      {"NRINSC", "ideEmpregador.nrInsc"},
      {"PERAPUR", "ideEvento.perApur"},
      {"INDRETIF", "ideEvento.indRetif"},
      {"INDAPURACAO", "ideEvento.indApuracao"},
      {"INDGUIA", "ideEvento.indGuia"},
      {"PROCEMI", "ideEvento.procEmi"},
      {"TPAMB", "ideEvento.tpAmb"},
      {"VERPROC", "ideEvento.verProc"},
      {"INDMV", "ideTrabalhador.infoMV.indMV"},
      {"NMTRAB", "ideTrabalhador.infoComplem.nmTrab"},
      {"DTNASCTO", "ideTrabalhador.infoComplem.dtNascto"},
      {"SVTPINSC", "ideTrabalhador.infoComplem.sucessaoVinc.tpInsc"},
      {"SVNRINSC", "ideTrabalhador.infoComplem.sucessaoVinc.nrInsc"},
      {"SVMATRICANT", "ideTrabalhador.infoComplem.sucessaoVinc.matricAnt"},
      {"SVDTADM", "ideTrabalhador.infoComplem.sucessaoVinc.dtAdm"},
      {"SVOBSERVACAO", "ideTrabalhador.infoComplem.sucessaoVinc.observacao"}},
     {{"STATUSREMUNERACAO", {}}}},
    {"1200",
     "IMPXMLDMDEVTRAB",
     "dmDev",
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"},
      {"IDEDMDEV", "@ideDmDev"},
      {"CODCATEG", "@codCateg"},
      {"INDRRA", "@indRRA"},
      {"TPPROCRRA", "@infoRRA.tpProcRRA"},
      {"NRPROCRRA", "@infoRRA.nrProcRRA"},
      {"DESCRRA", "@infoRRA.descRRA"},
      {"QTDMESESRRA", "@infoRRA.qtdMesesRRA"},
      {"VLRDESPCUSTAS", "@infoRRA.despProcJud.vlrDespCustas"},
      {"VLRDESPADVOGADOS", "@infoRRA.despProcJud.vlrDespAdvogados"},
      {"CODCBO", "@infoComplCont.codCBO"},
      {"NATATIVIDADE", "@infoComplCont.natAtividade"},
      {"QTDDIASTRAB", "@infoComplCont.qtdDiasTrab"}},
     {}},
    {"1200",
     "IMPXMLINFOPERAPUR",
     "dmDev.infoPerApur.ideEstabLot.remunPerApur.itensRemun",
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"},
      {"IDEDMDEV", "@ideDmDev"},
      {"TPINSC", "@tpInsc"},
      {"NRINSC", "@nrInsc"},
      {"CODLOTACAO", "@codLotacao"},
      {"QTDDIASAV", "@qtdDiasAv"},
      {"MATRICULA", "@matricula"},
      {"INDSIMPLES", "@indSimples"},
      {"CODRUBR", "@codRubr"},
      {"IDETABRUBR", "@ideTabRubr"},
      {"QTDRUBR", "@qtdRubr"},
      {"FATORRUBR", "@fatorRubr"},
      {"VRRUBR", "@vrRubr"},
      {"INDAPURIR", "@indApurIR"},
      {"GRAUEXP", "@infoAgNocivo.grauExp"}},
     {}},
    {"1200",
     "IMPXMLDESCFOLHA",
     "dmDev.infoPerApur.ideEstabLot.remunPerApur.itensRemun.descFolha",
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"}, DESC_FOLHA},
     {}},
    {"1200",
     "IMPXMLMULTIPLOSVINCULOS",
     "ideTrabalhador.infoMV.remunOutrEmpr",
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"},
      {"TPINSC", "@tpInsc"},
      {"NRINSC", "@nrInsc"},
      {"CODCATEG", "@codCateg"},
      {"VLRREMUNOE", "@vlrRemunOE"}},
     {}},
    {"1200",
     "IMPXMLPROCJUDICIAIS",
     "ideTrabalhador.procJudTrab",
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"}, {"TPTRIB", "@tpTrib"}, {"NRPROCJUD", "@nrProcJud"}, {"CODSUSP", "@codSusp"}},
     {}},
    {"1200",
     "IMPXMLINTERMITENTE",
     "ideTrabalhador.infoInterm",
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"}, {"DIA", "@dia"}},
     {}},
    {"1200",
     "IMPXMLIDENTIFICACAOADV",
     "dmDev.infoRRA.ideAdv",
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"},
      {"IDEDMDEV", "@ideDmDev"},
      {"TPINSC", "@tpInsc"},
      {"NRINSC", "@nrInsc"},
      {"VLRADV", "@vlrAdv"}},
     {}},
    {"1200",
     "IMPXMLREMUNDIFERENCA",
     "dmDev.infoPerAnt.ideADC.idePeriodo.ideEstabLot.remunPerAnt.itensRemun",
     {{"CPFTRAB", "ideTrabalhador.cpfTrab"},
      {"IDEDMDEV", "@ideDmDev"},
      {"DTACCONV", "@dtAcConv"},
      {"TPACCONV", "@tpAcConv"},
      {"DSC", "@dsc"},
      {"REMUNSUC", "@remunSuc"},
      {"PERREF", "@perRef"},
      {"TPINSC", "@tpInsc"},
      {"NRINSC", "@nrInsc"},
      {"CODLOTACAO", "@codLotacao"},
      {"MATRICULA", "@matricula"},
      {"INDSIMPLES", "@indSimples"},
      {"CODRUBR", "@codRubr"},
      {"IDETABRUBR", "@ideTabRubr"},
      {"QTDRUBR", "@qtdRubr"},
      {"FATORRUBR", "@fatorRubr"},
      {"VRRUBR", "@vrRubr"},
      {"INDAPURIR", "@indApurIR"},
      {"GRAUEXP", "@infoAgNocivo.grauExp"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOS",
     "ideBenef.infoPgto",
     {{"CPFTRAB", "ideBenef.cpfBenef"},
      {"NRINSC", "ideEmpregador.nrInsc"},
      {"INDRETIF", "ideEvento.indRetif"},
      {"PERAPUR", "ideEvento.perApur"},
      {"IDEDMDEV", "@ideDmDev"},
      {"DTPGTO", "@dtPgto"},
      {"TPPGTO", "@tpPgto"},
      {"PERREF", "@perRef"},
      {"VRLIQ", "@vrLiq"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSPERANT",
     IRC "perAnt",
     {{"CPFTRAB", "ideBenef.cpfBenef"},
      {"PERAPUR", "ideEvento.perApur"},
      {"PERREFAJUSTE", "@perRefAjuste"},
      {"NRREC1210ORIG", "@nrRec1210Orig"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSDEP",
     IRC "infoDep",
     {PGTO_IR,
      {"CPFDEP", "@cpfDep"},
      {"DTNASCTO", "@dtNascto"},
      {"NOME", "@nome"},
      {"DEPIRRF", "@depIRRF"},
      {"TPDEP", "@tpDep"},
      {"DESCRDEP", "@descrDep"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSCR",
     IRC "infoIRCR.dedDepen",
     {PGTO_IR, {"TPCR", "@tpCR"}, {"TPREND", "@tpRend"}, {"CPFDEP", "@cpfDep"}, {"VLRDEDDEP", "@vlrDedDep"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSPENALIM",
     IRC "infoIRCR.penAlim",
     {PGTO_IR, {"TPCR", "@tpCR"}, {"TPREND", "@tpRend"}, {"CPFDEP", "@cpfDep"}, {"VLRDEDDEP", "@vlrDedPenAlim"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSPREVIDCOMPL",
     IRC "infoIRCR.previdCompl",
     {PGTO_IR,
      {"TPCR", "@tpCR"},
      {"TPPREV", "@tpPrev"},
      {"CNPJENTIDPC", "@cnpjEntidPC"},
      {"VLRDEDPC", "@vlrDedPC"},
      {"VLRPATROCFUNP", "@vlrPatrocFunp"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSPROCRET",
     IRC "infoIRCR.infoProcRet",
     {PGTO_IR, {"TPCR", "@tpCR"}, {"TPPROCRET", "@tpProcRet"}, {"NRPROCRET", "@nrProcRet"}, {"CODSUSP", "@codSusp"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSVALORES",
     IRC "infoIRCR.infoProcRet.infoValores",
     {PGTO_IR,
      {"TPCR", "@tpCR"},
      {"INDAPURACAO", "@indApuracao"},
      {"VLRNRETIDO", "@vlrNRetido"},
      {"VLRDEPJUD", "@vlrDepJud"},
      {"VLRCMPANOCAL", "@vlrCmpAnoCal"},
      {"VLRCMPANOANT", "@vlrCmpAnoAnt"},
      {"VLRRENDSUSP", "@vlrRendSusp"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSDEDSUSP",
     IRC "infoIRCR.infoProcRet.infoValores.dedSusp",
     {PGTO_IR,
      {"TPCR", "@tpCR"},
      {"INDAPURACAO", "@indApuracao"},
      {"INDTPDEDUCAO", "@indTpDeducao"},
      {"VLRDEDSUSP", "@vlrDedSusp"},
      {"CNPJENTIDPC", "@cnpjEntidPC"},
      {"VLRPATROCFUNP", "@vlrPatrocFunp"},
      {"CPFDEP", "@benefPen.cpfDep"},
      {"VLRDEPENSUSP", "@benefPen.vlrDepenSusp"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSPLANSAUDE",
     IRC "planSaude",
     {PGTO_IR,
      {"CNPJOPER", "@cnpjOper"},
      {"REGANS", "@regANS"},
      {"VLRSAUDETIT", "@vlrSaudeTit"},
      {"CPFDEP", "@infoDepSau.cpfDep"},
      {"VLRSAUDEDEP", "@infoDepSau.vlrSaudeDep"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSREEMBMED",
     IRC "infoReembMed",
     {PGTO_IR,
      {"INDORGREEMB", "@indOrgReemb"},
      {"CNPJOPER", "@cnpjOper"},
      {"REGANS", "@regANS"},
      {"CPFBENEF", "@infoReembDep.cpfBenef"}},
     {}},
    {"1210",
     "IMPXMLPAGAMENTOSDETREEMBTIT",
     IRC "infoReembMed.detReembTit",
     {PGTO_IR, {"TPINSC", "@tpInsc"}, {"VLRREEMB", "@vlrReemb"}, {"VLRREEMBANT", "@vlrReembAnt"}},
     {}},
    {"1299",
     "IMPXMLFECHAMENTO",
     nullptr,
     {{"PERAPUR", "ideEvento.perApur"},
      {"INDAPURACAO", "ideEvento.indApuracao"},
      {"INDGUIA", "ideEvento.indGuia"},
      {"TPAMB", "ideEvento.tpAmb"},
      {"PROCEMI", "ideEvento.procEmi"},
      {"VERPROC", "ideEvento.verProc"},
      {"TPINSC", "ideEmpregador.tpInsc"},
      {"NRINSC", "ideEmpregador.nrInsc"},
      {"EVTREMUN", "infoFech.evtRemun"},
      {"EVTPGTOS", "infoFech.evtPgtos"},
      {"EVTCOMPROD", "infoFech.evtComProd"},
      {"EVTCONTRATAVNP", "infoFech.evtContratAvNP"},
      {"EVTINFOCOMPLPER", "infoFech.evtInfoComplPer"},
      {"INDEXCAPUR1250", "infoFech.indExcApur1250"},
      {"TRANSDCTFWEB", "infoFech.transDCTFWeb"},
      {"NAOVALID", "infoFech.naoValid"}},
     {}},
    {"2210",
     "IMPXMLCAT",
     nullptr,
     {{"CPFTRAB", "ideVinculo.cpfTrab"},
      {"MATRICULA", "ideVinculo.matricula"},
      {"CODCATEG", "ideVinculo.codCateg"},
      {"INDRETIF", "ideEvento.indRetif"},
      {"DTACID", "cat.dtAcid"},
      {"TPACID", "cat.tpAcid"},
      {"HRACID", "cat.hrAcid"},
      {"HRSTRABANTESACID", "cat.hrsTrabAntesAcid"},
      {"TPCAT", "cat.tpCat"},
      {"INDCATOBITO", "cat.indCatObito"},
      {"DTOBITO", "cat.dtObito"},
      {"INDCOMUNPOLICIA", "cat.indComunPolicia"},
      {"CODSITGERADORA", "cat.codSitGeradora"},
      {"INICIATCAT", "cat.iniciatCAT"},
      {"OBSCAT", "cat.obsCAT"},
      {"ULTDIATRAB", "cat.ultDiaTrab"},
      {"HOUVEAFAST", "cat.houveAfast"},
      {"TPLOCAL", LOCAL "tpLocal"},
      {"DSCLOCAL", LOCAL "dscLocal"},
      {"TPLOGRAD", LOCAL "tpLograd"},
      {"DSCLOGRAD", LOCAL "dscLograd"},
      {"NRLOGRAD", LOCAL "nrLograd"},
      {"COMPLEMENTO", LOCAL "complemento"},
      {"BAIRRO", LOCAL "bairro"},
      {"CEP", LOCAL "cep"},
      {"CODMUNIC", LOCAL "codMunic"},
      {"UF", LOCAL "uf"},
      {"TPINSC", LOCAL "ideLocalAcid.tpInsc"},
      {"NRINSC", LOCAL "ideLocalAcid.nrInsc"},
      {"CODPARTEATING", "cat.parteAtingida.codParteAting"},
      {"LATERALIDADE", "cat.parteAtingida.lateralidade"},
      {"CODAGNTCAUSADOR", "cat.agenteCausador.codAgntCausador"},
      {"DTATENDIMENTO", ATEST "dtAtendimento"},
      {"HRATENDIMENTO", ATEST "hrAtendimento"},
      {"INDINTERNACAO", ATEST "indInternacao"},
      {"DURTRAT", ATEST "durTrat"},
      {"INDAFAST", ATEST "indAfast"},
      {"DSCLESAO", ATEST "dscLesao"},
      {"DSCCOMPLESAO", ATEST "dscCompLesao"},
      {"DIAGPROVAVEL", ATEST "diagProvavel"},
      {"CODCID", ATEST "codCID"},
      {"OBSERVACAO", ATEST "observacao"},
      {"NMEMIT", ATEST "emitente.nmEmit"},
      {"IDEOC", ATEST "emitente.ideOC"},
      {"NROC", ATEST "emitente.nrOC"},
      {"UFOC", ATEST "emitente.ufOC"}},
     {{"STATUSCAT", {}}}},
};

#undef VINC
#undef CONTR
#undef TSV
#undef DESL
#undef LOCAL
#undef ATEST
#undef IRC
#undef PGTO_IR
#undef DESC_FOLHA

// The occurrences a definition writes a row for, each with the groups around
// it: every element of the group's path may repeat.
using TnOcorrencia = std::vector<TnNoXmlRetorno>;

std::vector<TnOcorrencia> Ocorrencias(const TnEstagioDef& def, const TnEventoImportado& evento) {
  std::vector<TnOcorrencia> ocorrencias{{evento.evento}};
  std::string_view resto = def.grupo ? std::string_view(def.grupo) : std::string_view();
  while (!resto.empty()) {
    const std::size_t ponto = resto.find('.');
    const std::string_view nome = resto.substr(0, ponto);
    resto = ponto == std::string_view::npos ? std::string_view() : resto.substr(ponto + 1);
    std::vector<TnOcorrencia> seguintes;
    for (const TnOcorrencia& o : ocorrencias)
      for (const TnNoXmlRetorno& filho : o.back().Filhos())
        if (filho.Nome() == nome) {
          seguintes.push_back(o);
          seguintes.back().push_back(filho);
        }
    ocorrencias = std::move(seguintes);
  }
  return ocorrencias;
}

// A field of the occurrence: under the innermost of its groups that holds it.
std::string ValorDaOcorrencia(const TnOcorrencia& ocorrencia, std::string_view caminho) {
  for (auto it = ocorrencia.rbegin(); it != ocorrencia.rend(); ++it)
    if (NoNoCaminho(*it, caminho)) return ValorNoCaminho(*it, caminho);
  return {};
}

std::map<std::string, TnValor> Linha(const TnEstagioDef& def, const TnTabelaDef& tabela,
                                     const TnEventoImportado& evento, const TnOcorrencia& ocorrencia) {
  std::map<std::string, TnValor> valores;
  for (const TnCampoEstagio& campo : def.campos) {
    const std::string_view caminho(campo.caminho);
    std::string texto = caminho.front() == '@' ? ValorDaOcorrencia(ocorrencia, caminho.substr(1))
                                               : evento.Valor(caminho);
    if (texto.empty() && campo.semValor) texto = campo.semValor;
    if (campo.mascara && !texto.empty()) texto = FormatarConteudoMascara(texto, campo.mascara);
    TnValor valor = ValorDaColuna(*tabela.Coluna(campo.coluna), texto);
    if (!valor.EhNulo()) valores[campo.coluna] = std::move(valor);
  }
  for (const TnStatusEstagio& status : def.status) {
    bool sobre = status.sobre.empty();
    for (const char* coluna : status.sobre) sobre = sobre || valores.count(coluna);
    if (sobre) valores[status.coluna] = ValorDaColuna(*tabela.Coluna(status.coluna), "0");
  }
  const auto meta = [&](const char* coluna, TnValor valor) {
    if (tabela.Coluna(coluna) && !valores.count(coluna) && !valor.EhNulo()) valores[coluna] = std::move(valor);
  };
  const auto texto = [](const std::string& t) { return t.empty() ? TnValor::Nulo() : TnValor(t); };
  meta("CODIGOEMPRESA", Pequeno(evento.codigoEmpresa));
  meta("IDEVENTO", TnValor(evento.id));
  meta("EVENTO", TnValor(evento.codigo));
  meta("RECIBO", texto(evento.Valor("ideEvento.nrRecibo")));
  meta("NRRECIBO", texto(evento.nrRecibo));
  meta("ESOCIALVERSAO", Pequeno(EnumToValue(kVersaoLeiauteAtual)));
  meta("VERSAOLEIAUTE", Pequeno(EnumToValue(kVersaoLeiauteAtual)));
  meta("SEQIMPORTACAO", TnValor(evento.seqImportacao));
  meta("DTHORAPROCESSAMENTO", TnValor(evento.processamento));
  return valores;
}

// Deletes the rows whose columns hold the values the row gives them; nothing
// when the row lacks one (its insert then names the missing column).
void ExcluirMesmosValores(TnDMConexao& conexao, const TnTabelaDef& tabela, const std::vector<std::string>& colunas,
                          const std::map<std::string, TnValor>& valores) {
  std::string onde;
  TnParametros p;
  for (const std::string& coluna : colunas) {
    auto it = valores.find(coluna);
    if (it == valores.end()) return;
    onde += (onde.empty() ? "" : " AND ") + coluna + " = :" + coluna;
    p.Adicionar(coluna, it->second);
  }
  conexao.Executar("DELETE FROM " + tabela.nome + " WHERE " + onde, p);
}

// The key columns the event gives (not its repeated group): the rows another
// event staged under them are replaced as a whole.
std::vector<std::string> ChaveDoEvento(const TnEstagioDef& def, const TnTabelaDef& tabela) {
  std::vector<std::string> chave;
  for (const std::string& coluna : tabela.chave) {
    bool doGrupo = false;
    for (const TnCampoEstagio& c : def.campos) doGrupo = doGrupo || (coluna == c.coluna && c.caminho[0] == '@');
    if (!doGrupo) chave.push_back(coluna);
  }
  return chave;
}

}  // namespace

const std::vector<TnEstagioDef>& EstagiosImpXML() { return kEstagios; }

std::vector<const TnEstagioDef*> EstagiosDoEvento(std::string_view numero) {
  std::vector<const TnEstagioDef*> defs;
  for (const TnEstagioDef& def : kEstagios)
    if (numero == def.numero) defs.push_back(&def);
  return defs;
}

void GravarEstagio(TnDMConexao& conexao, const TnEventoImportado& evento) {
  const std::shared_ptr<const TnDicionario> dic = TnDicionario::Instancia();
  for (const TnEstagioDef* def : EstagiosDoEvento(evento.Numero())) {
    const TnTabelaDef& tabela = dic->PegarTabela(def->tabela);
    const bool numerada = tabela.EhChave("SEQ");
    if (!numerada) ExcluirMesmosValores(conexao, tabela, ChaveDoEvento(*def, tabela), Linha(*def, tabela, evento, {}));
    for (const TnOcorrencia& ocorrencia : Ocorrencias(*def, evento)) {
      std::map<std::string, TnValor> valores = Linha(*def, tabela, evento, ocorrencia);
      if (numerada)
        valores["SEQ"] = ProximoSeqDaEmpresa(conexao, tabela, evento.codigoEmpresa);
      else
        ExcluirMesmosValores(conexao, tabela, tabela.chave, valores);
      InserirLinhaDoEvento(conexao, tabela, valores, evento.codigo);
    }
  }
}

}  // namespace corvane
