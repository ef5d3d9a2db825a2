#include "nMapaEventoRetorno_U.h"

namespace fw {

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
// clang-format on

constexpr TnEventoRetornoLeiaute kEventos[] = {
    {"S5001", "evtBasesTrab", "ESOCIALEVENTORETORNO5001", k5001},
};

}  // namespace

std::span<const TnEventoRetornoLeiaute> EventosRetornoLeiaute() { return kEventos; }

const TnEventoRetornoLeiaute* EventoRetornoLeiaute(std::string_view tipo) {
  for (const TnEventoRetornoLeiaute& e : kEventos)
    if (e.tipo == tipo) return &e;
  return nullptr;
}

}  // namespace fw
