#include "nMapaEventoRetorno_U.h"

namespace bookkeeping {

namespace {

// clang-format off
// S-5001 (evtBasesTrab). Where the layout nests otherwise than the tables:
// - IdeEstabLot takes CLASSTRIB from the infoCp element around it;
// - InfoPerRef is one row per detInfoPerRef (infoCategIncid.infoPerRef.detInfoPerRef)
//   with its infoPerRef's perRef and its IdeEstabLot's number; it keeps no
//   link to the infoCategIncid between;
// - IdeADC (under infoPerRef) belongs to the return as a whole, as its table has no parent column;
// - SucessaoVinc, InfoInterm and InfoComplCont come from ideTrabalhador.infoCompl,
//   ProcJudTrab from ideTrabalhador;
// - CalcTerc's vrCsSegTerc is kept in VRCPSEGTERC;
// - IdeADC's remunSuc (S/N) is kept as "1"/"0".
constexpr TnGrupoRetorno k5001[] = {
    {"ESOCIALEVENTORETORNO5001", "", "", "", "",
     "IDEVENTO=@Id;NRRECARQBASE=ideEvento.nrRecArqBase;INDAPURACAO=ideEvento.indApuracao;PERAPUR=ideEvento.perApur;"
     "TPINSCEMPREGADOR=ideEmpregador.tpInsc;NRINSCEMPREGADOR=ideEmpregador.nrInsc;CPFTRAB=ideTrabalhador.cpfTrab"},
    {"ESOCIALRET5001PROCJUDTRAB", "ESOCIALEVENTORETORNO5001", "ideTrabalhador.procJudTrab", "SEQEVENTO", "",
     "NRPROCJUD=nrProcJud;CODSUSP=codSusp"},
    {"ESOCIALRET5001SUCESSAOVINC", "ESOCIALEVENTORETORNO5001", "ideTrabalhador.infoCompl.sucessaoVinc", "SEQEVENTO", "",
     "TPINSC=tpInsc;NRINSC=nrInsc;MATRICANT=matricAnt;DTADM=dtAdm"},
    {"ESOCIALRET5001INFOINTERM", "ESOCIALEVENTORETORNO5001", "ideTrabalhador.infoCompl.infoInterm", "SEQEVENTO", "",
     "DIA=dia;HRSTRAB=hrsTrab"},
    {"ESOCIALRET5001INFOCOMPLCONT", "ESOCIALEVENTORETORNO5001", "ideTrabalhador.infoCompl.infoComplCont", "SEQEVENTO",
     "", "CODCBO=codCBO;NATATIVIDADE=natAtividade;QTDDIASTRAB=qtdDiasTrab"},
    {"ESOCIALRET5001INFOCPCALC", "ESOCIALEVENTORETORNO5001", "infoCpCalc", "SEQEVENTO", "",
     "TPCR=tpCR;VRCPSEG=vrCpSeg;VRDESCSEG=vrDescSeg"},
    {"ESOCIALRET5001IDEESTABLOT", "ESOCIALEVENTORETORNO5001", "infoCp.ideEstabLot", "SEQEVENTO", "",
     "TPINSC=tpInsc;NRINSC=nrInsc;CODLOTACAO=codLotacao;CLASSTRIB=^classTrib"},
    {"ESOCIALRET5001INFOCATEGINCID", "ESOCIALRET5001IDEESTABLOT", "infoCategIncid", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5001IDEESTABLOT", "MATRICULA=matricula;CODCATEG=codCateg;INDSIMPLES=indSimples"},
    {"ESOCIALRET5001INFOBASECS", "ESOCIALRET5001INFOCATEGINCID", "infoBaseCS", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5001IDEESTABLOT;SEQCATEGINCID=ESOCIALRET5001INFOCATEGINCID",
     "IND13=ind13;TPVALOR=tpValor;VALOR=valor"},
    {"ESOCIALRET5001CALCTERC", "ESOCIALRET5001INFOCATEGINCID", "calcTerc", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5001IDEESTABLOT;SEQCATEGINCID=ESOCIALRET5001INFOCATEGINCID",
     "TPCR=tpCR;VRCPSEGTERC=vrCsSegTerc;VRDESCTERC=vrDescTerc"},
    {"ESOCIALRET5001INFOPERREF", "ESOCIALRET5001INFOCATEGINCID", "infoPerRef.detInfoPerRef", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5001IDEESTABLOT", "PERREF=^perRef;IND13=ind13;TPVALOR=tpVrPerRef;VALOR=vrPerRef"},
    {"ESOCIALRET5001IDEADC", "ESOCIALRET5001INFOCATEGINCID", "infoPerRef.ideADC", "SEQEVENTO", "",
     "DTACCONV=dtAcConv;TPACCONV=tpAcConv;DSC=dsc;REMUNSUC=remunSuc|SN"},
    {"ESOCIALRET5001IDEESTAB", "ESOCIALEVENTORETORNO5001", "infoPisPasep.ideEstab", "SEQIDEESTAB", "",
     "TPINSC=tpInsc;NRINSC=nrInsc"},
    {"ESOCIALRET5001CATEGPISPASEP", "ESOCIALRET5001IDEESTAB", "infoCategPisPasep", "SEQINFOCATEGPISPASEP",
     "SEQIDEESTAB=ESOCIALRET5001IDEESTAB", "MATRICULA=matricula;CODCATEG=codCateg"},
    {"ESOCIALRET5001BASEPISPASEP", "ESOCIALRET5001CATEGPISPASEP", "infoBasePisPasep", "SEQINFOBASEPISPASEP",
     "SEQIDEESTAB=ESOCIALRET5001IDEESTAB;SEQINFOCATEGPISPASEP=ESOCIALRET5001CATEGPISPASEP",
     "IND13=ind13;TPVALORPISPASEP=tpValorPisPasep;VALORPISPASEP=valorPisPasep"},
};
// S-5002 (evtIrrfBenef). Where the layout nests otherwise than the tables:
// - the header keeps the beneficiary's cpfBenef in CPFBENEF and in CPFTRAB;
//   VRDEDDEP has no element in this layout and stays empty;
// - InfProcJudRub is numbered under its DmDev (the key's ancestor) and keeps
//   its InfoIR's number in SEQEVENTOINFOIR;
// - InfoRRA takes despProcJud's amounts into its own columns, InfoPgtoExt
//   takes endExt's address into its END... columns;
// - ConsolidaPurMe is one row per totInfoIR.consolidApurMen;
// - InfoIRCR is told apart by its TPCR and InfoReembDep by its CPFBENEF,
//   which their children carry;
// - InfoIRRF, BasesIRRF, IRRF, IDEPAIS and EndEXT have no group in this
//   layout: nothing is written to them.
// The monthly totals of the revenue code: TotApurMen under a DmDev and the
// return's ConsolidaPurMe.
constexpr const char kApuracaoMensal[] =
    "CRMEN=CRMen;VLRRENDTRIB=vlrRendTrib;VLRRENDTRIB13=vlrRendTrib13;VLRPREVOFICIAL=vlrPrevOficial;"
    "VLRPREVOFICIAL13=vlrPrevOficial13;VLRCRMEN=vlrCRMen;VLRCR13MEN=vlrCR13Men;"
    "VLRPARCISENTA65=vlrParcIsenta65;VLRPARCISENTA65DEC=vlrParcIsenta65Dec;VLRDIARIAS=vlrDiarias;"
    "VLRAJUDACUSTO=vlrAjudaCusto;VLRINDRESCONTRATO=vlrIndResContrato;VLRABONOPEC=vlrAbonoPec;"
    "VLRRENDMOLEGRAVE=vlrRendMoleGrave;VLRRENDMOLEGRAVE13=vlrRendMoleGrave13;"
    "VLRAUXMORADIA=vlrAuxMoradia;VLRBOLSAMEDICO=vlrBolsaMedico;VLRBOLSAMEDICO13=vlrBolsaMedico13;"
    "VLRJUROSMORA=vlrJurosMora;VLRISENOUTROS=vlrIsenOutros;DESCRENDIMENTO=descRendimento";
constexpr const char kComplem[] = "SEQINFOIRCOMPLEM=ESOCIALRET5002INFOIRCOMPLEM";
constexpr const char kIRCR[] = "SEQINFOIRCOMPLEM=ESOCIALRET5002INFOIRCOMPLEM;TPCR=ESOCIALRET5002INFOIRCR.TPCR";
constexpr const char kReembMed[] = "SEQINFOIRCOMPLEM=ESOCIALRET5002INFOIRCOMPLEM;SEQINFOREEMBMED=ESOCIALRET5002INFOREEMBMED";
constexpr TnGrupoRetorno k5002[] = {
    {"ESOCIALEVENTORETORNO5002", "", "", "", "",
     "IDEVENTO=@Id;NRRECARQBASE=ideEvento.nrRecArqBase;PERAPUR=ideEvento.perApur;"
     "TPINSCEMPREGADOR=ideEmpregador.tpInsc;NRINSCEMPREGADOR=ideEmpregador.nrInsc;"
     "CPFTRAB=ideTrabalhador.cpfBenef;CPFBENEF=ideTrabalhador.cpfBenef"},
    {"ESOCIALRET5002DMDEV", "ESOCIALEVENTORETORNO5002", "ideTrabalhador.dmDev", "SEQEVENTO", "",
     "PERREF=perRef;IDEDMDEV=ideDmDev;TPPGTO=tpPgto;DTPGTO=dtPgto;CODCATEG=codCateg"},
    {"ESOCIALRET5002INFOIR", "ESOCIALRET5002DMDEV", "infoIR", "SEQEVENTO", "SEQEVENTODMDEV=ESOCIALRET5002DMDEV",
     "TPINFOIR=tpInfoIR;VALOR=valor;DESCRENDIMENTO=descRendimento"},
    {"ESOCIALRET5002INFPROCJUDRUB", "ESOCIALRET5002INFOIR", "infoProcJudRub", "SEQINFPROCJUDRUB",
     "SEQEVENTODMDEV=ESOCIALRET5002DMDEV;SEQEVENTOINFOIR=ESOCIALRET5002INFOIR",
     "NRPROC=nrProc;UFVARA=ufVara;CODMUNIC=codMunic;IDVARA=idVara"},
    {"ESOCIALRET5002TOTAPURMEN", "ESOCIALRET5002DMDEV", "totApurMen", "SEQEVENTO",
     "SEQEVENTODMDEV=ESOCIALRET5002DMDEV", kApuracaoMensal},
    {"ESOCIALRET5002TOTAPURDIA", "ESOCIALRET5002DMDEV", "totApurDia", "SEQEVENTO",
     "SEQEVENTODMDEV=ESOCIALRET5002DMDEV",
     "PERAPURDIA=perApurDia;CRDIA=CRDia;VLRCRDIA=vlrCRDia;FRMTRIBUT=frmTribut;PAISRESIDEXT=paisResidExt;"
     "VLRPAGODIA=vlrPagoDia"},
    {"ESOCIALRET5002INFORRA", "ESOCIALRET5002DMDEV", "infoRRA", "", "SEQEVENTODMDEV=ESOCIALRET5002DMDEV",
     "TPPROCRRA=tpProcRRA;NRPROCRRA=nrProcRRA;DESCRRA=descRRA;QTDMESESRRA=qtdMesesRRA;"
     "VLRDESPCUSTAS=despProcJud.vlrDespCustas;VLRDESPADVOGADOS=despProcJud.vlrDespAdvogados"},
    {"ESOCIALRET5002IDEADV", "ESOCIALRET5002INFORRA", "ideAdv", "SEQIDEADV", "SEQEVENTODMDEV=ESOCIALRET5002DMDEV",
     "TPINSC=tpInsc;NRINSC=nrInsc;VLRADV=vlrAdv"},
    {"ESOCIALRET5002INFOPGTOEXT", "ESOCIALRET5002DMDEV", "infoPgtoExt", "", "SEQEVENTODMDEV=ESOCIALRET5002DMDEV",
     "PAISRESIDEXT=paisResidExt;INDNIF=indNIF;NIFBENEF=nifBenef;FRMTRIBUT=frmTribut;"
     "ENDDSCLOGRAD=endExt.endDscLograd;ENDNRLOGRAD=endExt.endNrLograd;ENDCOMPLEM=endExt.endComplem;"
     "ENDBAIRRO=endExt.endBairro;ENDCIDADE=endExt.endCidade;ENDESTADO=endExt.endEstado;"
     "ENDCODPOSTAL=endExt.endCodPostal;TELEF=endExt.telef"},
    {"ESOCIALRET5002CONSOLIDAPURME", "ESOCIALEVENTORETORNO5002", "ideTrabalhador.totInfoIR.consolidApurMen",
     "SEQCONSOLIDAPURMEN", "", kApuracaoMensal},
    {"ESOCIALRET5002INFOIRCOMPLEM", "ESOCIALEVENTORETORNO5002", "ideTrabalhador.infoIRComplem", "SEQINFOIRCOMPLEM", "",
     "DTLAUDO=dtLaudo"},
    {"ESOCIALRET5002PERANT", "ESOCIALRET5002INFOIRCOMPLEM", "perAnt", "", kComplem,
     "PERREFAJUSTE=perRefAjuste;NRREC1210ORIG=nrRec1210Orig"},
    {"ESOCIALRET5002IDEDEP", "ESOCIALRET5002INFOIRCOMPLEM", "ideDep", "SEQIDEDEP", kComplem,
     "CPFDEP=cpfDep;DEPIRRF=depIRRF;DTNASCTO=dtNascto;NOME=nome;TPDEP=tpDep;DESCRDEP=descrDep"},
    {"ESOCIALRET5002INFOIRCR", "ESOCIALRET5002INFOIRCOMPLEM", "infoIRCR", "", kComplem, "TPCR=tpCR"},
    {"ESOCIALRET5002DEDDEPEN", "ESOCIALRET5002INFOIRCR", "dedDepen", "SEQDEDDEPEN", kIRCR,
     "TPREND=tpRend;CPFDEP=cpfDep;VLRDEDDEP=vlrDedDep"},
    {"ESOCIALRET5002PENALIM", "ESOCIALRET5002INFOIRCR", "penAlim", "SEQPENALIM", kIRCR,
     "TPREND=tpRend;CPFDEP=cpfDep;VLRDEDPENALIM=vlrDedPenAlim"},
    {"ESOCIALRET5002PREVIDCOMPL", "ESOCIALRET5002INFOIRCR", "previdCompl", "SEQPREVIDCOMPL", kIRCR,
     "TPPREV=tpPrev;CNPJENTIDPC=cnpjEntidPC;VLRDEDPC=vlrDedPC;VLRDEDPC13=vlrDedPC13;VLRPATROCFUNP=vlrPatrocFunp;"
     "VLRPATROCFUNP13=vlrPatrocFunp13"},
    {"ESOCIALRET5002INFOPROCRET", "ESOCIALRET5002INFOIRCR", "infoProcRet", "SEQINFOPROCRET", kIRCR,
     "TPPROCRET=tpProcRet;NRPROCRET=nrProcRet;CODSUSP=codSusp"},
    {"ESOCIALRET5002INFOVALORES", "ESOCIALRET5002INFOPROCRET", "infoValores", "SEQINFOVALORES",
     "SEQINFOIRCOMPLEM=ESOCIALRET5002INFOIRCOMPLEM;TPCR=ESOCIALRET5002INFOIRCR.TPCR;"
     "SEQINFOPROCRET=ESOCIALRET5002INFOPROCRET",
     "INDAPURACAO=indApuracao;VLRNRETIDO=vlrNRetido;VLRDEPJUD=vlrDepJud;VLRCMPANOCAL=vlrCmpAnoCal;"
     "VLRCMPANOANT=vlrCmpAnoAnt;VLRRENDSUSP=vlrRendSusp"},
    {"ESOCIALRET5002DEDSUSP", "ESOCIALRET5002INFOVALORES", "dedSusp", "SEQDEDSUSP",
     "SEQINFOIRCOMPLEM=ESOCIALRET5002INFOIRCOMPLEM;TPCR=ESOCIALRET5002INFOIRCR.TPCR;"
     "SEQINFOPROCRET=ESOCIALRET5002INFOPROCRET;SEQINFOVALORES=ESOCIALRET5002INFOVALORES",
     "INDTPDEDUCAO=indTpDeducao;VLRDEDSUSP=vlrDedSusp;CNPJENTIDPC=cnpjEntidPC;VLRPATROCFUNP=vlrPatrocFunp"},
    {"ESOCIALRET5002BENEFPEN", "ESOCIALRET5002DEDSUSP", "benefPen", "SEQBENEFPEN",
     "SEQINFOIRCOMPLEM=ESOCIALRET5002INFOIRCOMPLEM;TPCR=ESOCIALRET5002INFOIRCR.TPCR;"
     "SEQINFOPROCRET=ESOCIALRET5002INFOPROCRET;SEQINFOVALORES=ESOCIALRET5002INFOVALORES;"
     "SEQDEDSUSP=ESOCIALRET5002DEDSUSP",
     "CPFDEP=cpfDep;VLRDEPENSUSP=vlrDepenSusp"},
    {"ESOCIALRET5002PLANSAUDE", "ESOCIALRET5002INFOIRCOMPLEM", "planSaude", "SEQPLANSAUDE", kComplem,
     "CNPJOPER=cnpjOper;REGANS=regANS;VLRSAUDETIT=vlrSaudeTit"},
    {"ESOCIALRET5002INFODEPSAU", "ESOCIALRET5002PLANSAUDE", "infoDepSau", "SEQINFODEPSAU",
     "SEQINFOIRCOMPLEM=ESOCIALRET5002INFOIRCOMPLEM;SEQPLANSAUDE=ESOCIALRET5002PLANSAUDE",
     "CPFDEP=cpfDep;VLRSAUDEDEP=vlrSaudeDep"},
    {"ESOCIALRET5002INFOREEMBMED", "ESOCIALRET5002INFOIRCOMPLEM", "infoReembMed", "SEQINFOREEMBMED", kComplem,
     "INDORGREEMB=indOrgReemb;CNPJOPER=cnpjOper;REGANS=regANS"},
    {"ESOCIALRET5002DETREEMBTIT", "ESOCIALRET5002INFOREEMBMED", "detReembTit", "SEQDETREEMBTIT", kReembMed,
     "TPINSC=tpInsc;NRINSC=nrInsc;VLRREEMB=vlrReemb;VLRREEMBANT=vlrReembAnt"},
    {"ESOCIALRET5002INFOREEMBDEP", "ESOCIALRET5002INFOREEMBMED", "infoReembDep", "", kReembMed,
     "CPFBENEF=cpfBenef"},
    {"ESOCIALRET5002DETREEMBDEP", "ESOCIALRET5002INFOREEMBDEP", "detReembDep", "SEQDETREEMBDEP",
     "SEQINFOIRCOMPLEM=ESOCIALRET5002INFOIRCOMPLEM;SEQINFOREEMBMED=ESOCIALRET5002INFOREEMBMED;"
     "CPFBENEF=ESOCIALRET5002INFOREEMBDEP.CPFBENEF",
     "TPINSC=tpInsc;NRINSC=nrInsc;VLRREEMB=vlrReemb;VLRREEMBANT=vlrReembAnt"},
};
// S-5003 (evtBasesFGTS). Where the layout nests otherwise than the tables:
// - IdeEstabLot is one row per infoFGTS.ideEstab.ideLotacao, with its
//   ideEstab's tpInsc and nrInsc; the header takes dtVenc from infoFGTS;
//   NISTRAB has no element in this layout and stays empty;
// - a previous-period base's suspended pay item keeps the previous period's
//   number in SEQINFOBASEPERANTE beside its base's SEQBASEPERANTE; the
//   lawsuits of those items (no table under them) are the return's
//   IdeProcFGTS rows;
// - SucessaoVinc and ProcCS, under infoTrabFGTS in the layout, belong to the
//   return as a whole, as their tables have no parent column;
// - InfoDpsPerAnte, the deposits of the worker's deposit group
//   (SEQINFOTRABDPS), has no element in this layout: the deposits are in
//   basePerApur, and nothing is written to it.
constexpr const char kTrab5003[] =
    "SEQESTABLOT=ESOCIALRET5003IDEESTABLOT;SEQINFOTRABFGTS=ESOCIALRET5003INFOTRABFGTS";
constexpr const char kRubrSusp[] = "CODRUBR=codRubr;IDETABRUBR=ideTabRubr;VRRUBR=vrRubr";
constexpr TnGrupoRetorno k5003[] = {
    {"ESOCIALEVENTORETORNO5003", "", "", "", "",
     "IDEVENTO=@Id;NRRECARQBASE=ideEvento.nrRecArqBase;PERAPUR=ideEvento.perApur;TPINSC=ideEmpregador.tpInsc;"
     "NRINSC=ideEmpregador.nrInsc;DTVENC=infoFGTS.dtVenc;CPFTRAB=ideTrabalhador.cpfTrab;"
     "INDAPURACAO=ideEvento.indApuracao"},
    {"ESOCIALRET5003IDEESTABLOT", "ESOCIALEVENTORETORNO5003", "infoFGTS.ideEstab.ideLotacao", "SEQESTABLOT", "",
     "TPINSC=^tpInsc;NRINSC=^nrInsc;CODLOTACAO=codLotacao;TPLOTACAO=tpLotacao"},
    {"ESOCIALRET5003INFOTRABFGTS", "ESOCIALRET5003IDEESTABLOT", "infoTrabFGTS", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5003IDEESTABLOT",
     "MATRICULA=matricula;CODCATEG=codCateg;CATEGORIG=categOrig;TPREGTRAB=tpRegTrab;REMUNSUC=remunSuc|SN;"
     "DTDESLIG=dtDeslig;MTVDESLIG=mtvDeslig;DTTERM=dtTerm;MTVDESLIGTSV=mtvDesligTSV"},
    {"ESOCIALRET5003BASEPERAPUR", "ESOCIALRET5003INFOTRABFGTS", "infoBaseFGTS.basePerApur", "SEQEVENTO", kTrab5003,
     "TPVALOR=tpValor;REMFGTS=remFGTS;INDINCID=indIncid;DPSFGTS=dpsFGTS"},
    {"ESOCIALRET5003DETRUBRSUSPAP", "ESOCIALRET5003BASEPERAPUR", "detRubrSusp", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5003IDEESTABLOT;SEQINFOTRABFGTS=ESOCIALRET5003INFOTRABFGTS;"
     "SEQBASEPERAPUR=ESOCIALRET5003BASEPERAPUR",
     kRubrSusp},
    {"ESOCIALRET5003IDEPROCFGTSAP", "ESOCIALRET5003DETRUBRSUSPAP", "ideProcessoFGTS", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5003IDEESTABLOT;SEQINFOTRABFGTS=ESOCIALRET5003INFOTRABFGTS;"
     "SEQBASEPERAPUR=ESOCIALRET5003BASEPERAPUR;SEQDETRUBRSUSPBASEPERAPUR=ESOCIALRET5003DETRUBRSUSPAP",
     "NRPROC=nrProc"},
    {"ESOCIALRET5003INFBPERANTE", "ESOCIALRET5003INFOTRABFGTS", "infoBaseFGTS.infoBasePerAntE", "SEQEVENTO",
     kTrab5003, "PERREF=perRef;TPACCONV=tpAcConv"},
    {"ESOCIALRET5003BASEPERANTE", "ESOCIALRET5003INFBPERANTE", "basePerAntE", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5003IDEESTABLOT;SEQINFOTRABFGTS=ESOCIALRET5003INFOTRABFGTS;"
     "SEQINFBPERANTE=ESOCIALRET5003INFBPERANTE",
     "TPVALORE=tpValorE;REMFGTSE=remFGTSE;INDINCIDE=indIncidE;DPSFGTSE=dpsFGTSE"},
    {"ESOCIALRET5003DETRUBRSUSPAE", "ESOCIALRET5003BASEPERANTE", "detRubrSusp", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5003IDEESTABLOT;SEQINFOTRABFGTS=ESOCIALRET5003INFOTRABFGTS;"
     "SEQINFOBASEPERANTE=ESOCIALRET5003INFBPERANTE;SEQBASEPERANTE=ESOCIALRET5003BASEPERANTE",
     kRubrSusp},
    {"ESOCIALRET5003IDEPROCFGTS", "ESOCIALRET5003DETRUBRSUSPAE", "ideProcessoFGTS", "SEQEVENTO", "", "NRPROC=nrProc"},
    {"ESOCIALRET5003ECONSIGNADO", "ESOCIALRET5003INFOTRABFGTS", "eConsignado", "SEQECONSIGNADO", kTrab5003,
     "INSTFINANC=instFinanc;NRCONTRATO=nrContrato;VRECONSIGNADO=vreConsignado"},
    {"ESOCIALRET5003SUCESSAOVINC", "ESOCIALRET5003INFOTRABFGTS", "sucessaoVinc", "SEQEVENTO", "",
     "TPINSC=tpInsc;NRINSC=nrInsc;MATRICANT=matricAnt;DTADM=dtAdm"},
    {"ESOCIALRET5003PROCCS", "ESOCIALRET5003INFOTRABFGTS", "procCS", "SEQEVENTO", "", "NRPROCJUD=nrProcJud"},
};
// S-5011 (evtCS). Where the layout nests otherwise than the tables:
// - the header takes the employer's contribution data from infoCS
//   (infoCPSeg, infoContrib with infoPJ and its infoAtConc factors);
// - IdeEstab takes infoEstab's rates and infoComplObra's indicator;
//   InfoEstabRef and BasesPisPasep occur at most once under it;
// - IdeLotacao takes infoEmprParcial's, dadosOpPort's and basesAvNPort's
//   elements into its own columns; VRBCFGTS has no element in this layout;
// - BasesRemun takes basesCp's amounts into its VRBCCP../VRSUSPBCCP.. columns.
constexpr const char kEstab5011[] = "SEQESTAB=ESOCIALRET5011IDEESTAB";
constexpr const char kLotacao5011[] = "SEQESTAB=ESOCIALRET5011IDEESTAB;SEQLOTACAO=ESOCIALRET5011IDELOTACAO";
constexpr TnGrupoRetorno k5011[] = {
    {"ESOCIALEVENTORETORNO5011", "", "", "", "",
     "IDEVENTO=@Id;INDAPURACAO=ideEvento.indApuracao;PERAPUR=ideEvento.perApur;TPINSC=ideEmpregador.tpInsc;"
     "NRINSC=ideEmpregador.nrInsc;NRRECARQBASE=infoCS.nrRecArqBase;INDEXISTINFO=infoCS.indExistInfo;"
     "VRDESCCP=infoCS.infoCPSeg.vrDescCP;VRCPSEG=infoCS.infoCPSeg.vrCpSeg;CLASSTRIB=infoCS.infoContrib.classTrib;"
     "INDCOOP=infoCS.infoContrib.infoPJ.indCoop;INDCONSTR=infoCS.infoContrib.infoPJ.indConstr;"
     "INDSUBSTPATR=infoCS.infoContrib.infoPJ.indSubstPatr;PERCREDCONTRIB=infoCS.infoContrib.infoPJ.percRedContrib;"
     "FATORMES=infoCS.infoContrib.infoPJ.infoAtConc.fatorMes;FATOR13=infoCS.infoContrib.infoPJ.infoAtConc.fator13"},
    {"ESOCIALRET5011IDEESTAB", "ESOCIALEVENTORETORNO5011", "infoCS.ideEstab", "SEQESTAB", "",
     "TPINSC=tpInsc;NRINSC=nrInsc;CNAEPREP=infoEstab.cnaePrep;ALIQRAT=infoEstab.aliqRat;FAP=infoEstab.fap;"
     "ALIQRATAJUST=infoEstab.aliqRatAjust;INDSUBSTPATROBRA=infoEstab.infoComplObra.indSubstPatrObra;"
     "CNPJRESP=infoEstab.cnpjResp"},
    {"ESOCIALRET5011INFOESTABREF", "ESOCIALRET5011IDEESTAB", "infoEstab.infoEstabRef", "", kEstab5011,
     "ALIQRAT=aliqRat;FAP=fap;ALIQRATAJUST=aliqRatAjust"},
    {"ESOCIALRET5011BASESPISPASEP", "ESOCIALRET5011IDEESTAB", "basesPisPasep", "", kEstab5011,
     "VRBCPISPASEP=vrBcPisPasep;VRBCPISPASEPSUSP=vrBcPisPasepSusp"},
    {"ESOCIALRET5011IDELOTACAO", "ESOCIALRET5011IDEESTAB", "ideLotacao", "SEQLOTACAO", kEstab5011,
     "CODLOTACAO=codLotacao;FPAS=fpas;CODTERCS=codTercs;CODTERCSSUSP=codTercsSusp;"
     "TPINSCCONTRAT=infoEmprParcial.tpInscContrat;NRINSCCONTRAT=infoEmprParcial.nrInscContrat;"
     "TPINSCPROP=infoEmprParcial.tpInscProp;NRINSCPROP=infoEmprParcial.nrInscProp;CNOOBRA=infoEmprParcial.cnoObra;"
     "CNPJOPPORTUARIO=dadosOpPort.cnpjOpPortuario;ALIQRAT=dadosOpPort.aliqRat;FAP=dadosOpPort.fap;"
     "ALIQRATAJUST=dadosOpPort.aliqRatAjust;VRBCCP00=basesAvNPort.vrBcCp00;VRBCCP15=basesAvNPort.vrBcCp15;"
     "VRBCCP20=basesAvNPort.vrBcCp20;VRBCCP25=basesAvNPort.vrBcCp25;VRBCCP13=basesAvNPort.vrBcCp13;"
     "VRDESCCP=basesAvNPort.vrDescCP"},
    {"ESOCIALRET5011BASESREMUN", "ESOCIALRET5011IDELOTACAO", "basesRemun", "SEQEVENTO", kLotacao5011,
     "INDINCID=indIncid;CODCATEG=codCateg;VRBCCP00=basesCp.vrBcCp00;VRBCCP15=basesCp.vrBcCp15;"
     "VRBCCP20=basesCp.vrBcCp20;VRBCCP25=basesCp.vrBcCp25;VRSUSPBCCP00=basesCp.vrSuspBcCp00;"
     "VRSUSPBCCP15=basesCp.vrSuspBcCp15;VRSUSPBCCP20=basesCp.vrSuspBcCp20;VRSUSPBCCP25=basesCp.vrSuspBcCp25;"
     "VRDESCSEST=basesCp.vrDescSest;VRCALCSEST=basesCp.vrCalcSest;VRDESCSENAT=basesCp.vrDescSenat;"
     "VRCALCSENAT=basesCp.vrCalcSenat;VRSALFAM=basesCp.vrSalFam;VRSALMAT=basesCp.vrSalMat"},
    {"ESOCIALRET5011INFPATROPPORT", "ESOCIALRET5011IDELOTACAO", "infoSubstPatrOpPort", "SEQEVENTO", kLotacao5011,
     "CNPJOPPORTUARIO=cnpjOpPortuario"},
    {"ESOCIALRET5011INFOTERCSUSP", "ESOCIALRET5011IDELOTACAO", "infoTercSusp", "SEQEVENTO", kLotacao5011,
     "CODTERC=codTerc"},
    {"ESOCIALRET5011BASESAQUIS", "ESOCIALRET5011IDEESTAB", "basesAquis", "SEQEVENTO", kEstab5011,
     "INDAQUIS=indAquis;VLRAQUIS=vlrAquis;VRCPDESCPR=vrCPDescPR;VRCPNRET=vrCPNRet;VRRATNRET=vrRatNRet;"
     "VRSENARNRET=vrSenarNRet;VRCPCALCPR=vrCPCalcPR;VRRATDESCPR=vrRatDescPR;VRRATCALCPR=vrRatCalcPR;"
     "VRSENARDESC=vrSenarDesc;VRSENARCALC=vrSenarCalc"},
    {"ESOCIALRET5011BASESCOMERC", "ESOCIALRET5011IDEESTAB", "basesComerc", "SEQEVENTO", kEstab5011,
     "INDCOMERC=indComerc;VRBCCOMPR=vrBcComPR;VRCPSUSP=vrCPSusp;VRRATSUSP=vrRatSusp;VRSENARSUSP=vrSenarSusp"},
    {"ESOCIALRET5011INFOCRESTAB", "ESOCIALRET5011IDEESTAB", "infoCREstab", "SEQEVENTO", kEstab5011,
     "TPCR=tpCR;VRCR=vrCR;VRSUSPCR=vrSuspCR"},
    {"ESOCIALRET5011INFOCRCONTRIB", "ESOCIALEVENTORETORNO5011", "infoCS.infoCRContrib", "SEQEVENTO", "",
     "TPCR=tpCR;VRCR=vrCR;VRCRSUSP=vrCRSusp"},
};
// S-5012 (evtIrrf): the monthly revenue codes (infoCRMen) are InfoCRContrib
// rows; the daily ones (infoCRDia) have no table and are not kept.
constexpr TnGrupoRetorno k5012[] = {
    {"ESOCIALEVENTORETORNO5012", "", "", "", "",
     "IDEVENTO=@Id;PERAPUR=ideEvento.perApur;TPINSCEMPREGADOR=ideEmpregador.tpInsc;"
     "NRINSCEMPREGADOR=ideEmpregador.nrInsc;NRRECARQBASE=infoIRRF.nrRecArqBase;INDEXISTINFO=infoIRRF.indExistInfo"},
    {"ESOCIALRET5012INFOCRCONTRIB", "ESOCIALEVENTORETORNO5012", "infoIRRF.infoCRMen", "SEQEVENTO", "",
     "TPCR=CRMen;VRCR=vrCRMen"},
};
// S-5013 (evtFGTS). Where the layout nests otherwise than the tables:
// - IdeEstabLot is one row per infoFGTS.ideEstab.ideLotacao, with its
//   ideEstab's tpInsc and nrInsc;
// - InfBPerAnte, under the allocation in the layout, has no parent column;
//   its BasePerAntE rows name both the allocation and the previous period;
// - DpsPerApur, DpsPerAntE and InfoDpsPerAnte have no element in this
//   layout: nothing is written to them.
constexpr TnGrupoRetorno k5013[] = {
    {"ESOCIALEVENTORETORNO5013", "", "", "", "",
     "PERAPUR=ideEvento.perApur;INDAPURACAO=ideEvento.indApuracao;IDEVENTO=@Id;NRRECARQBASE=infoFGTS.nrRecArqBase;"
     "TPINSC=ideEmpregador.tpInsc;NRINSC=ideEmpregador.nrInsc;INDEXISTINFO=infoFGTS.indExistInfo"},
    {"ESOCIALRET5013IDEESTABLOT", "ESOCIALEVENTORETORNO5013", "infoFGTS.ideEstab.ideLotacao", "SEQESTABLOT", "",
     "TPINSC=^tpInsc;NRINSC=^nrInsc;CODLOTACAO=codLotacao"},
    {"ESOCIALRET5013BASEPERAPUR", "ESOCIALRET5013IDEESTABLOT", "infoBaseFGTS.basePerApur", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5013IDEESTABLOT", "TPVALOR=tpValor;VRFGTS=vrFGTS;BASEFGTS=baseFGTS"},
    {"ESOCIALRET5013INFBPERANTE", "ESOCIALRET5013IDEESTABLOT", "infoBaseFGTS.infoBasePerAntE", "SEQEVENTO", "",
     "PERREF=perRef;TPACCONV=tpAcConv"},
    {"ESOCIALRET5013BASEPERANTE", "ESOCIALRET5013INFBPERANTE", "basePerAntE", "SEQEVENTO",
     "SEQESTABLOT=ESOCIALRET5013IDEESTABLOT;SEQINFBPERANTE=ESOCIALRET5013INFBPERANTE",
     "TPVALORE=tpValorE;VRFGTSE=vrFGTSE;BASEFGTSE=baseFGTSE"},
};
// S-5501 (evtTribProcTrab): a contribution row names its taxes' period by
// that group's PERREF, numbered over the return as the taxes are.
constexpr TnGrupoRetorno k5501[] = {
    {"ESOCIALEVENTORETORNO5501", "", "", "", "",
     "IDEVENTO=@Id;NRRECARQBASE=ideEvento.nrRecArqBase;TPINSCEMPREGADOR=ideEmpregador.tpInsc;"
     "NRINSCEMPREGADOR=ideEmpregador.nrInsc;NRPROCTRAB=ideProc.nrProcTrab;PERAPUR=ideProc.perApur"},
    {"ESOCIALRET5501INFOTRIBUTOS", "ESOCIALEVENTORETORNO5501", "ideProc.infoTributos", "SEQEVENTO", "",
     "PERREF=perRef"},
    {"ESOCIALRET5501INFOCRCONTRIB", "ESOCIALRET5501INFOTRIBUTOS", "infoCRContrib", "SEQEVENTO",
     "PERREF=ESOCIALRET5501INFOTRIBUTOS.PERREF", "TPCR=tpCR;VRCR=vrCR"},
    {"ESOCIALRET5501INFOCRIRRF", "ESOCIALEVENTORETORNO5501", "ideProc.infoCRIRRF", "SEQEVENTO", "",
     "TPCR=tpCR;VRCR=vrCR"},
};
// S-5503 (evtFGTSProcTrab): one return per worker of the lawsuit, each row
// with the return's Id; InfFGTSProcT and IdeEstab occur at most once under
// the worker's contract, and BasePerRef hangs from IdeEstab.
constexpr const char kTrab5503[] = "SEQINFOTRABFGTS=ESOCIALRET5503INFOTRABFGTS";
constexpr TnGrupoRetorno k5503[] = {
    {"ESOCIALEVENTORETORNO5503", "", "", "", "",
     "NRRECARQBASE=ideEvento.nrRecArqBase;PERAPUR=ideEvento.perApur;TPINSCEMPREGADOR=ideEmpregador.tpInsc;"
     "NRINSCEMPREGADOR=ideEmpregador.nrInsc;ORIGEM=ideProc.origem;NRPROCTRAB=ideProc.nrProcTrab;"
     "CPFTRAB=ideTrabalhador.cpfTrab"},
    {"ESOCIALRET5503INFOTRABFGTS", "ESOCIALEVENTORETORNO5503", "infoTrabFGTS", "SEQINFOTRABFGTS", "",
     "MATRICULA=matricula;CODCATEG=codCateg;CATEGORIG=categOrig"},
    {"ESOCIALRET5503INFFGTSPROCT", "ESOCIALRET5503INFOTRABFGTS", "infoFGTSProcTrab", "", kTrab5503,
     "TOTALFGTS=totalFGTS"},
    {"ESOCIALRET5503IDEESTAB", "ESOCIALRET5503INFOTRABFGTS", "infoFGTSProcTrab.ideEstab", "", kTrab5503,
     "TPINSC=tpInsc;NRINSC=nrInsc"},
    {"ESOCIALRET5503BASEPERREF", "ESOCIALRET5503IDEESTAB", "basePerRef", "SEQBASEPERREF", kTrab5503,
     "PERREF=perRef;CODCATEG=codCateg;TPVALORPROCTRAB=tpValorProcTrab;REMFGTSPROCTRAB=remFGTSProcTrab;"
     "DPSFGTSPROCTRAB=dpsFGTSProcTrab;REMFGTSSEFIP=remFGTSSefip;DPSFGTSSEFIP=dpsFGTSSefip;"
     "REMFGTSDECANT=remFGTSDecAnt;DPSFGTSDECANT=dpsFGTSDecAnt"},
};
// clang-format on

constexpr TnEventoRetornoLeiaute kEventosMapaEventoRetorno[] = {
    {"S5001", "evtBasesTrab", "ESOCIALEVENTORETORNO5001", k5001},
    {"S5002", "evtIrrfBenef", "ESOCIALEVENTORETORNO5002", k5002},
    {"S5003", "evtBasesFGTS", "ESOCIALEVENTORETORNO5003", k5003},
    {"S5011", "evtCS", "ESOCIALEVENTORETORNO5011", k5011},
    {"S5012", "evtIrrf", "ESOCIALEVENTORETORNO5012", k5012},
    {"S5013", "evtFGTS", "ESOCIALEVENTORETORNO5013", k5013},
    {"S5501", "evtTribProcTrab", "ESOCIALEVENTORETORNO5501", k5501},
    {"S5503", "evtFGTSProcTrab", "ESOCIALEVENTORETORNO5503", k5503, true},
};

}  // namespace

std::span<const TnEventoRetornoLeiaute> EventosRetornoLeiaute() { return kEventosMapaEventoRetorno; }

const TnEventoRetornoLeiaute* EventoRetornoLeiaute(std::string_view tipo) {
  for (const TnEventoRetornoLeiaute& e : kEventosMapaEventoRetorno)
    if (e.tipo == tipo) return &e;
  return nullptr;
}

}  // namespace bookkeeping
