#include "nRuvDMeSocialRetorno_U.h"

#include "nDescricaoRetornoESocial_U.h"
#include "nRuvDMeSocialRetornoFGTS_U.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nActionSoPorNome_U.h"
#include "platform/framework/modules/nMetaclassesRegistradas_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

using namespace retornos;

constexpr std::string_view kTitulo5002 = "eSocial Retorno 5002";

// clang-format off
// S-5001 group modules with a lookup twin.
constexpr TnModuloRetornoESocial k5001IdeEstab = Cadastro(
    {"TnRuvDMESocialRet5001IdeEstab", "ESOCIALRET5001IDEESTAB",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQIDEESTAB, TPINSC, NRINSC",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQIDEESTAB",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQIDEESTAB", {}, "nRuvDCESocialRet5001IdeEstab"},
    kRet, "Cadastro - Retornos S-5001 - IdeEstab", 13);
constexpr TnModuloRetornoESocial k5001CategPisPasep = Cadastro(
    {"TnRuvDMESocialRet5001CategPisPasep", "ESOCIALRET5001CATEGPISPASEP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQIDEESTAB, SEQINFOCATEGPISPASEP, MATRICULA, CODCATEG",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQIDEESTAB, SEQINFOCATEGPISPASEP",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQIDEESTAB;SEQINFOCATEGPISPASEP", {},
     "nRuvDCESocialRet5001CategPisPasep"},
    kRet, "Cadastro - Retornos S-5001 - CategPisPasep", 13);
constexpr TnModuloRetornoESocial k5001BasePisPasep = Cadastro(
    {"TnRuvDMESocialRet5001BasePisPasep", "ESOCIALRET5001BASEPISPASEP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQIDEESTAB, SEQINFOCATEGPISPASEP, SEQINFOBASEPISPASEP, "
     "IND13, TPVALORPISPASEP, VALORPISPASEP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQIDEESTAB, SEQINFOCATEGPISPASEP, SEQINFOBASEPISPASEP",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQIDEESTAB;SEQINFOCATEGPISPASEP;SEQINFOBASEPISPASEP", {},
     "nRuvDCESocialRet5001BasePisPasep"},
    kRet, "Cadastro - Retornos S-5001 - BasePisPasep", 13);

// S-5002 group modules with a lookup twin.
constexpr TnModuloRetornoESocial k5002InfProcJudRub = Cadastro(
    {"TnRuvDMeSocialRet5002InfProcJudRub", "ESOCIALRET5002INFPROCJUDRUB",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTODMDEV, SEQEVENTOINFOIR, SEQINFPROCJUDRUB, "
     "NRPROC, UFVARA, CODMUNIC, IDVARA",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTODMDEV, SEQINFPROCJUDRUB",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQEVENTODMDEV;SEQINFPROCJUDRUB",
     kTitulo5002,
     "nRuvDCeSocialRet5002InfProcJudRub"},
    kSemCategoria, "Cadastro - Retornos S-5002 - InfProcJudRub", 1);
constexpr TnModuloRetornoESocial k5002TotApurMen = Cadastro(
    {"TnRuvDMESOCIALRET5002TOTAPURMEN", "ESOCIALRET5002TOTAPURMEN",
     "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, CRMEN, VLRCRMEN, VLRCRMENSUSP, "
     "SEQEVENTODMDEV, VLRRENDTRIB, VLRRENDTRIB13, VLRPREVOFICIAL, VLRPREVOFICIAL13, VLRCR13MEN, "
     "VLRPARCISENTA65, VLRPARCISENTA65DEC, VLRDIARIAS, VLRAJUDACUSTO, VLRINDRESCONTRATO, VLRABONOPEC, "
     "VLRRENDMOLEGRAVE, VLRRENDMOLEGRAVE13, VLRAUXMORADIA, VLRBOLSAMEDICO, VLRBOLSAMEDICO13, VLRJUROSMORA, "
     "VLRISENOUTROS, DESCRENDIMENTO",
     kOrdemEventoPrimeiro,
     kEventoPrimeiro,
     {},
     "nRuvDCESOCIALRET5002TOTAPURMEN"},
    kRet, "Cadastro - Retornos S-5002 - TotApurMen", 0);
constexpr TnModuloRetornoESocial k5002TotApurDia = Cadastro(
    {"TnRuvDMESOCIALRET5002TOTAPURDIA", "ESOCIALRET5002TOTAPURDIA",
     "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPURDIA, CRDIA, VLRCRDIA, VLRCRDIASUSP, "
     "SEQEVENTODMDEV, FRMTRIBUT, PAISRESIDEXT, VLRPAGODIA",
     kOrdemEventoPrimeiro,
     kEventoPrimeiro,
     {},
     "nRuvDCESOCIALRET5002TOTAPURDIA"},
    kRet, "Cadastro - Retornos S-5002 - TotApurDia", 0);
constexpr TnModuloRetornoESocial k5002InfoRRA = Cadastro(
    {"TnRuvDMeSocialRet5002InfoRRA", "ESOCIALRET5002INFORRA",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTODMDEV, TPPROCRRA, NRPROCRRA, DESCRRA, "
     "QTDMESESRRA, VLRDESPCUSTAS, VLRDESPADVOGADOS",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTODMDEV",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQEVENTODMDEV",
     kTitulo5002,
     "nRuvDCeSocialRet5002InfoRRA"},
    kSemCategoria, "Cadastro - Retornos S-5002 - InfoRRA", 1);
constexpr TnModuloRetornoESocial k5002IdeAdv = Cadastro(
    {"TnRuvDMeSocialRet5002IdeAdv", "ESOCIALRET5002IDEADV",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTODMDEV, SEQIDEADV, TPINSC, NRINSC, VLRADV",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTODMDEV, SEQIDEADV",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQEVENTODMDEV;SEQIDEADV",
     kTitulo5002,
     "nRuvDCeSocialRet5002IdeAdv"},
    kSemCategoria, "Cadastro - Retornos S-5002 - IdeAdv", 1);
constexpr TnModuloRetornoESocial k5002InfoPgtoExt = Cadastro(
    {"TnRuvDMeSocialRet5002InfoPgtoExt", "ESOCIALRET5002INFOPGTOEXT",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTODMDEV, PAISRESIDEXT, INDNIF, NIFBENEF, "
     "FRMTRIBUT, ENDDSCLOGRAD, ENDNRLOGRAD, ENDCOMPLEM, ENDBAIRRO, ENDCIDADE, ENDESTADO, ENDCODPOSTAL, "
     "TELEF",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTODMDEV",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQEVENTODMDEV",
     kTitulo5002,
     "nRuvDCeSocialRet5002InfoPgtoExt"},
    kSemCategoria, "Cadastro - Retornos S-5002 - InfoPgtoExt", 1);
constexpr TnModuloRetornoESocial k5002ConsolidaPurMe = Cadastro(
    {"TnRuvDMeSocialRet5002ConsolidaPurMe", "ESOCIALRET5002CONSOLIDAPURME",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQCONSOLIDAPURMEN, CRMEN, VLRRENDTRIB, VLRRENDTRIB13, "
     "VLRPREVOFICIAL, VLRPREVOFICIAL13, VLRCRMEN, VLRCR13MEN, VLRPARCISENTA65, VLRPARCISENTA65DEC, "
     "VLRDIARIAS, VLRAJUDACUSTO, VLRINDRESCONTRATO, VLRABONOPEC, VLRRENDMOLEGRAVE, VLRRENDMOLEGRAVE13, "
     "VLRAUXMORADIA, VLRBOLSAMEDICO, VLRBOLSAMEDICO13, VLRJUROSMORA, VLRISENOUTROS, DESCRENDIMENTO",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQCONSOLIDAPURMEN",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQCONSOLIDAPURMEN"},
    menu::kCadastros, "5002 ConsolidaPurMe", 1);
constexpr TnModuloRetornoESocial k5002InfoIRComplem = Cadastro(
    {"TnRuvDMeSocialRet5002InfoIRComplem", "ESOCIALRET5002INFOIRCOMPLEM",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, DTLAUDO",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, DTLAUDO",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM",
     kTitulo5002,
     "nRuvDCeSocialRet5002InfoIRComplem"},
    kSemCategoria, "Cadastro - Retornos S-5002 - InfoIRComplem", 1);
constexpr TnModuloRetornoESocial k5002PerAnt = Cadastro(
    {"TnRuvDMeSocialRer5002PerAnt", "ESOCIALRET5002PERANT",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, PERREFAJUSTE, NRREC1210ORIG",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM",
     kTitulo5002,
     "nRuvDCeSocialRer5002PerAnt"},
    kSemCategoria, "Cadastro - Retornos S-5002 - PerAnt", 20);
constexpr TnModuloRetornoESocial k5002IdeDep = Cadastro(
    {"TnRuvDMeSocialRet5002IdeDep", "ESOCIALRET5002IDEDEP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, SEQIDEDEP, CPFDEP, DEPIRRF, "
     "DTNASCTO, NOME, TPDEP, DESCRDEP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQIDEDEP",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;SEQIDEDEP",
     kTitulo5002,
     "nRuvDCeSocialRet5002IdeDep"},
    kSemCategoria, "Cadastro - Retornos S-5002 - IdeDep", 1);
constexpr TnModuloRetornoESocial k5002InfoIRCR = Cadastro(
    {"TnRuvDMeSocialRet5002InfoIRCR", "ESOCIALRET5002INFOIRCR",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, TPCR",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPCR",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;TPCR",
     kTitulo5002,
     "nRuvDCeSocialRet5002InfoIRCR"},
    kSemCategoria, "Cadastro - Retornos S-5002 - InfoIRCR", 1);
constexpr TnModuloRetornoESocial k5002DedDepen = Cadastro(
    {"TnRuvDMeSocialRet5002DedDepen", "ESOCIALRET5002DEDDEPEN",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, TPCR, SEQDEDDEPEN, TPREND, CPFDEP, "
     "VLRDEDDEP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPCR, SEQDEDDEPEN",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;TPCR;SEQDEDDEPEN",
     kTitulo5002,
     "nRuvDCeSocialRet5002DedDepen"},
    kSemCategoria, "Cadastro - Retornos S-5002 - DedDepen", 1);
constexpr TnModuloRetornoESocial k5002Penalim = Cadastro(
    {"TnRuvDMeSocialRet5002Penalim", "ESOCIALRET5002PENALIM",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, TPCR, SEQPENALIM, TPREND, CPFDEP, "
     "VLRDEDPENALIM",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPCR, SEQPENALIM",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;TPCR;SEQPENALIM",
     kTitulo5002,
     "nRuvDCeSocialRet5002Penalim"},
    kSemCategoria, "Cadastro - Retornos S-5002 - Penalim", 1);
constexpr TnModuloRetornoESocial k5002PrevidCompl = Cadastro(
    {"TnRuvDMeSocialRet5002PrevidCompl", "ESOCIALRET5002PREVIDCOMPL",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, TPCR, SEQPREVIDCOMPL, TPPREV, "
     "CNPJENTIDPC, VLRDEDPC, VLRDEDPC13, VLRPATROCFUNP, VLRPATROCFUNP13",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPCR, SEQPREVIDCOMPL",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;TPCR;SEQPREVIDCOMPL",
     kTitulo5002,
     "nRuvDCeSocialRet5002PrevidCompl"},
    kSemCategoria, "Cadastro - Retornos S-5002 - PrevidCompl", 1);
constexpr TnModuloRetornoESocial k5002InfoProcRet = Cadastro(
    {"TnRuvDMeSocialRet5002InfoProcRet", "ESOCIALRET5002INFOPROCRET",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, TPCR, SEQINFOPROCRET, TPPROCRET, "
     "NRPROCRET, CODSUSP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPCR, SEQINFOPROCRET",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;TPCR;SEQINFOPROCRET",
     kTitulo5002,
     "nRuvDCeSocialRet5002InfoProcRet"},
    kSemCategoria, "Cadastro - Retornos S-5002 - InfoProcRet", 1);
constexpr TnModuloRetornoESocial k5002InfoValores = Cadastro(
    {"TnRuvDMeSocialRet5002InfoValores", "ESOCIALRET5002INFOVALORES",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, TPCR, SEQINFOPROCRET, "
     "SEQINFOVALORES, INDAPURACAO, VLRNRETIDO, VLRDEPJUD, VLRCMPANOCAL, VLRCMPANOANT, VLRRENDSUSP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPCR, SEQINFOPROCRET, SEQINFOVALORES",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;TPCR;SEQINFOPROCRET;SEQINFOVALORES",
     kTitulo5002,
     "nRuvDCeSocialRet5002InfoValores"},
    kSemCategoria, "Cadastro - Retornos S-5002 - InfoValores", 1);
constexpr TnModuloRetornoESocial k5002DedSusp = Cadastro(
    {"TnRuvDMeSocialRet5002DedSusp", "ESOCIALRET5002DEDSUSP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, TPCR, SEQINFOPROCRET, "
     "SEQINFOVALORES, SEQDEDSUSP, INDTPDEDUCAO, VLRDEDSUSP, CNPJENTIDPC, VLRPATROCFUNP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPCR, SEQINFOPROCRET, SEQINFOVALORES, SEQDEDSUSP",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;TPCR;SEQINFOPROCRET;SEQINFOVALORES;"
     "SEQDEDSUSP",
     kTitulo5002,
     "nRuvDCeSocialRet5002DedSusp"},
    kSemCategoria, "Cadastro - Retornos S-5002 - DedSusp", 1);
constexpr TnModuloRetornoESocial k5002BenefPen = Cadastro(
    {"TnRuvDMeSocialRet5002BenefPen", "ESOCIALRET5002BENEFPEN",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, TPCR, SEQINFOPROCRET, "
     "SEQINFOVALORES, SEQDEDSUSP, SEQBENEFPEN, CPFDEP, VLRDEPENSUSP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPCR, SEQINFOPROCRET, SEQINFOVALORES, SEQDEDSUSP, "
     "SEQBENEFPEN",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;TPCR;SEQINFOPROCRET;SEQINFOVALORES;"
     "SEQDEDSUSP;SEQBENEFPEN",
     kTitulo5002,
     "nRuvDCeSocialRet5002BenefPen"},
    kSemCategoria, "Cadastro - Retornos S-5002 - BenefPen", 1);
constexpr TnModuloRetornoESocial k5002PlanSaude = Cadastro(
    {"TnRuvDMeSocialRet5002PlanSaude", "ESOCIALRET5002PLANSAUDE",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, SEQPLANSAUDE, CNPJOPER, REGANS, "
     "VLRSAUDETIT",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQPLANSAUDE",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;SEQPLANSAUDE",
     kTitulo5002,
     "nRuvDCeSocialRet5002PlanSaude"},
    kSemCategoria, "Cadastro - Retornos S-5002 - PlanSaude", 1);
constexpr TnModuloRetornoESocial k5002InfoDepSau = Cadastro(
    {"TnRuvDMeSocialRet5002InfoDepSau", "ESOCIALRET5002INFODEPSAU",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, SEQPLANSAUDE, SEQINFODEPSAU, CPFDEP, "
     "VLRSAUDEDEP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQPLANSAUDE, SEQINFODEPSAU",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;SEQPLANSAUDE;SEQINFODEPSAU",
     kTitulo5002,
     "nRuvDCeSocialRet5002InfoDepSau"},
    kSemCategoria, "Cadastro - Retornos S-5002 - InfoDepSau", 1);
constexpr TnModuloRetornoESocial k5002InfoReembMed = Cadastro(
    {"TnRuvDMeSocialRet5002InfoReembMed", "ESOCIALRET5002INFOREEMBMED",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, SEQINFOREEMBMED, INDORGREEMB, "
     "CNPJOPER, REGANS",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOREEMBMED",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;SEQINFOREEMBMED",
     kTitulo5002,
     "nRuvDCeSocialRet5002InfoReembMed"},
    kSemCategoria, "Cadastro - Retornos S-5002 - InfoReembMed", 1);
constexpr TnModuloRetornoESocial k5002DetReembTit = Cadastro(
    {"TnRuvDMeSocialRet5002DetReembTit", "ESOCIALRET5002DETREEMBTIT",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, SEQINFOREEMBMED, SEQDETREEMBTIT, "
     "TPINSC, NRINSC, VLRREEMB, VLRREEMBANT",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOREEMBMED, SEQDETREEMBTIT",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;SEQINFOREEMBMED;SEQDETREEMBTIT",
     kTitulo5002,
     "nRuvDCeSocialRet5002DetReembTit"},
    kSemCategoria, "Cadastro - Retornos S-5002 - DetReembTit", 1);
constexpr TnModuloRetornoESocial k5002InfoReembDep = Cadastro(
    {"TnRuvDMeSocialRet5002InfoReembDep", "ESOCIALRET5002INFOREEMBDEP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, SEQINFOREEMBMED, CPFBENEF",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOREEMBMED, CPFBENEF",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;SEQINFOREEMBMED;CPFBENEF",
     kTitulo5002,
     "nRuvDCeSocialRet5002InfoReembDep"},
    kSemCategoria, "Cadastro - Retornos S-5002 - InfoReembDep", 1);
constexpr TnModuloRetornoESocial k5002DetReembDep = Cadastro(
    {"TnRuvDMeSocialRet5002DetReembDep", "ESOCIALRET5002DETREEMBDEP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOIRCOMPLEM, SEQINFOREEMBMED, CPFBENEF, "
     "SEQDETREEMBDEP, TPINSC, NRINSC, VLRREEMB, VLRREEMBANT",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQINFOREEMBMED, CPFBENEF, SEQDETREEMBDEP",
     "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOIRCOMPLEM;SEQINFOREEMBMED;CPFBENEF;SEQDETREEMBDEP",
     kTitulo5002,
     "nRuvDCeSocialRet5002DetReembDep"},
    kSemCategoria, "Cadastro - Retornos S-5002 - DetReembDep", 1);

const TnModuloRetornoESocial kModulosRetorno[] = {
    // The common header of every returned event.
    Cadastro({"TnRuvDMESOCIALEVENTORETORNO", "ESOCIALEVENTORETORNO",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, RECIBO", {}, {}, "eSocial Evento Retorno"},
             menu::kInterno, "eSocial Evento retorno", 1, 1),

    // S-5001: the header names a twin nothing provides; it gets none.
    Cadastro({"TnRuvDMESOCIALEVENTORETORNO5001", "ESOCIALEVENTORETORNO5001",
              "IDEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, NRRECARQBASE, INDAPURACAO, PERAPUR, "
              "TPINSCEMPREGADOR, NRINSCEMPREGADOR, CPFTRAB",
              {}, {}, "eSocial Evento Retorno 5001"},
             menu::kInterno, "eSocial Evento Retorno 5001", 1, 1),
    Cadastro({"TnRuvDMESOCIALRET5001PROCJUDTRAB", "ESOCIALRET5001PROCJUDTRAB",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, NRPROCJUD, CODSUSP", {}, {},
              "eSocial Retorno 5001 Proc Jud Trab"},
             kRet, "Cadastro - Retornos S-5001 - ProcJudTrab", 1, 1),
    Cadastro({"TnRuvDMESOCIALRET5001INFOCPCALC", "ESOCIALRET5001INFOCPCALC",
              "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPCR, VRCPSEG, VRDESCSEG", {}, {},
              "eSocial Retorno 5001 Info CP Cálculo"},
             kRet, "Cadastro - Retornos S-5001 - InfoCPCalc", 1, 1),
    Cadastro({"TnRuvDMESOCIALRET5001IDEESTABLOT", "ESOCIALRET5001IDEESTABLOT",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPINSC, NRINSC, CODLOTACAO, CLASSTRIB", {},
              {}, "eSocial Retorno 5001 Id Estab Lot"},
             kRet, "Cadastro - Retornos S-5001 - IdeEstabLot", 1, 1),
    Cadastro({"TnRuvDMESOCIALRET5001INFOCATEGINCID", "ESOCIALRET5001INFOCATEGINCID",
              "SEQESTABLOT, SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, MATRICULA, CODCATEG, "
              "INDSIMPLES",
              {}, {}, "eSocial Retorno 5001 Info Categoria Inc Id"},
             kRet, "Cadastro - Retornos S-5001 - InfoCategIncid", 1, 1),
    Cadastro({"TnRuvDMESOCIALRET5001INFOBASECS", "ESOCIALRET5001INFOBASECS",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQCATEGINCID, SEQEVENTO, IND13, TPVALOR, "
              "VALOR",
              {}, {}, "eSocial Retorno 5001 Info Base Cs"},
             kRet, "Cadastro - Retornos S-5001 - InfoBaseCS", 1, 1),
    Cadastro({"TnRuvDMESOCIALRET5001CALCTERC", "ESOCIALRET5001CALCTERC",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQCATEGINCID, SEQEVENTO, TPCR, "
              "VRCPSEGTERC, VRDESCTERC",
              {}, {}, "eSocial Retorno 5001 Cálculo Terc"},
             kRet, "Cadastro - Retornos S-5001 - CalcTerc", 1, 1),
    Cadastro({"TnRuvDMeSocialRet5001InfoPerRef", "ESOCIALRET5001INFOPERREF",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, PERREF, IND13, TPVALOR, VALOR",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, PERREF, IND13, TPVALOR",
              "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQEVENTO;PERREF;IND13;TPVALOR"},
             kRet, "Cadastro - Retornos S-5001 - InfoPerRef", 9),
    Cadastro({"TnRuvDMeSocialRet5001SucessaoVinc", "ESOCIALRET5001SUCESSAOVINC",
              "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPINSC, NRINSC, MATRICANT, DTADM"},
             kRet, "Cadastro - Retornos S-5001 - SucessaoVinc", 10),
    Cadastro({"TnRuvDMeSocialRet5001InfoInterm", "ESOCIALRET5001INFOINTERM",
              "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, DIA, HRSTRAB", kOrdemEventoPrimeiro,
              kEventoPrimeiro},
             kRet, "Cadastro - Retornos S-5001 - InfoInterm", 11),
    Cadastro({"TnRuvDMeSocialRet5001InfoComplCont", "ESOCIALRET5001INFOCOMPLCONT",
              "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, CODCBO, NATATIVIDADE, QTDDIASTRAB",
              kOrdemEventoPrimeiro, kEventoPrimeiro},
             kRet, "Cadastro - Retornos S-5001 - InfoComplCont", 12),
    Cadastro({"TnRuvDMeSocialRet5001IdeADC", "ESOCIALRET5001IDEADC",
              "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, DTACCONV, TPACCONV, DSC, REMUNSUC",
              kOrdemEventoPrimeiro, kEventoPrimeiro},
             kRet, "Cadastro - Retornos S-5001 - IdeADC", 13),
    // Twins that keep the editing form type and log, with the editing action's facts.
    k5001IdeEstab,
    Twin(k5001IdeEstab, "TnRuvDCESocialRet5001IdeEstab", {}, kRet, "Cadastro - Retornos S-5001 - IdeEstab", 13, -1,
         false),
    k5001CategPisPasep,
    Twin(k5001CategPisPasep, "TnRuvDCESocialRet5001CategPisPasep", {}, kRet,
         "Cadastro - Retornos S-5001 - CategPisPasep", 13, -1, false),
    k5001BasePisPasep,
    Twin(k5001BasePisPasep, "TnRuvDCESocialRet5001BasePisPasep", {}, kRet,
         "Cadastro - Retornos S-5001 - BasePisPasep", 13, -1, false),

    // S-5002: the header, the payment statements and their payments.
    Cadastro({"TnRuvDMESOCIALEVENTORETORNO5002", "ESOCIALEVENTORETORNO5002",
          "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, NRRECARQBASE, PERAPUR, TPINSCEMPREGADOR, "
          "NRINSCEMPREGADOR, CPFTRAB, VRDEDDEP, CPFBENEF",
          {},
          {},
          "Evento Retorno 5002"},
             menu::kInterno, "Evento Retorno 5002", 1, 1),
    ComCategoria(Cadastro({"TnRuvDMeSocialRet5002DmDev", "ESOCIALRET5002DMDEV",
          "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERREF, IDEDMDEV, TPPGTO, DTPGTO, CODCATEG",
          kOrdemEventoPrimeiro,
          kEventoPrimeiro},
             kRet, "Cadastro - Retornos S-5002 - DmDev", 1), "CODCATEG"),
    Cadastro({"TnRuvDMeSocialRet5002InfoIR", "ESOCIALRET5002INFOIR",
          "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, TPINFOIR, VALOR, SEQEVENTODMDEV, "
          "DESCRENDIMENTO",
          kOrdemEventoPrimeiro,
          kEventoPrimeiro},
             kRet, "Cadastro - Retornos S-5002 - InfoIR", 2),
    k5002InfProcJudRub,
    Twin(k5002InfProcJudRub, "TnRuvDCeSocialRet5002InfProcJudRub", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - InfProcJudRub", 1, -1, true),
    k5002TotApurMen,
    Twin(k5002TotApurMen, "TnRuvDCESOCIALRET5002TOTAPURMEN", {}, kConsultaRet, "Consulta - Retornos S-5002 - TotApurMen", 0, -1, true),
    k5002TotApurDia,
    Twin(k5002TotApurDia, "TnRuvDCESOCIALRET5002TOTAPURDIA", {}, kConsultaRet, "Consulta - Retornos S-5002 - TotApurDia", 0, -1, true),
    k5002InfoRRA,
    Twin(k5002InfoRRA, "TnRuvDCeSocialRet5002InfoRRA", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - InfoRRA", 1, -1, true),
    k5002IdeAdv,
    Twin(k5002IdeAdv, "TnRuvDCeSocialRet5002IdeAdv", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - IdeAdv", 1, -1, true),
    k5002InfoPgtoExt,
    Twin(k5002InfoPgtoExt, "TnRuvDCeSocialRet5002InfoPgtoExt", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - InfoPgtoExt", 1, -1, true),
    k5002ConsolidaPurMe,
    SemPar(Twin(k5002ConsolidaPurMe, "TnRuvDCeSocialRet5002ConsolidaPurMe", {}, kSemCategoria, "Consulta - Retornos S-5002 - ConsolidaPurMe", 1, -1, true)),
    // Groups of earlier layouts, without a parent; no S-1.3 return fills them.
    Cadastro({"TnRuvDMEsocialRet5002InfoIRRF", "ESOCIALRET5002INFOIRRF",
          "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, CODCATEG, INDRESBR",
          {},
          {},
          "eSocial Retorno 5002 Info IRRF"},
             kRet, "Cadastro - Retornos S-5002 - InfoIRRF", 1, 1),
    Cadastro({"TnRuvDMEsocialRet5002BasesIRRF", "ESOCIALRET5002BASESIRRF",
          "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPVALOR, VALOR",
          {},
          {},
          "eSocial Retorno 5002 Bases IRRF"},
             kRet, "Cadastro - Retornos S-5002 - BasesIRRF", 1, 1),
    Cadastro({"TnRuvDMEsocialRet5002IRRF", "ESOCIALRET5002IRRF",
          "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPCR, VRIRRFDESC",
          {},
          {},
          "eSocial Retorno 5002 IRRF"},
             kRet, "Cadastro - Retornos S-5002 - IRRF", 1, 1),
    Cadastro({"TnRuvDMEsocialRet5002IDEPAIS", "ESOCIALRET5002IDEPAIS",
          "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, CODPAIS, INDNIF, NIFBENEF",
          {},
          {},
          "eSocial Retorno 5002 IDE PAIS"},
             kRet, "Cadastro - Retornos S-5002 - IDEPAIS", 1, 1),
    Cadastro({"TnRuvDMEsocialRet5002EndEXT", "ESOCIALRET5002ENDEXT",
          "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, DSCLOGRAD, NRLOGRAD, COMPLEM, BAIRRO, "
          "NMCID, CODPOSTAL",
          {},
          {},
          "eSocial Retorno 5002 End EXT"},
             kRet, "Cadastro - Retornos S-5002 - EndEXT", 1, 1),
    // S-5002: the complementary information, a lookup twin for every table.
    k5002InfoIRComplem,
    Twin(k5002InfoIRComplem, "TnRuvDCeSocialRet5002InfoIRComplem", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - InfoIRComplem", 1, -1, true),
    k5002PerAnt,
    Twin(k5002PerAnt, "TnRuvDCeSocialRer5002PerAnt", {}, kSemCategoria, "Consulta - Retornos S-5002 - PerAnt", 20, -1, false, kTipoClasseCadastro),
    k5002IdeDep,
    Twin(k5002IdeDep, "TnRuvDCeSocialRet5002IdeDep", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - IdeDep", 1, -1, true),
    k5002InfoIRCR,
    Twin(k5002InfoIRCR, "TnRuvDCeSocialRet5002InfoIRCR", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - InfoIRCR", 1, -1, true),
    k5002DedDepen,
    Twin(k5002DedDepen, "TnRuvDCeSocialRet5002DedDepen", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - DedDepen", 1, -1, true),
    k5002Penalim,
    Twin(k5002Penalim, "TnRuvDCeSocialRet5002Penalim", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - Penalim", 1, -1, true),
    k5002PrevidCompl,
    Twin(k5002PrevidCompl, "TnRuvDCeSocialRet5002PrevidCompl", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - PrevidCompl", 1, -1, true),
    k5002InfoProcRet,
    Twin(k5002InfoProcRet, "TnRuvDCeSocialRet5002InfoProcRet", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - InfoProcRet", 1, -1, true),
    k5002InfoValores,
    Twin(k5002InfoValores, "TnRuvDCeSocialRet5002InfoValores", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - InfoValores", 1, -1, true),
    k5002DedSusp,
    Twin(k5002DedSusp, "TnRuvDCeSocialRet5002DedSusp", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - DedSusp", 1, -1, true),
    k5002BenefPen,
    Twin(k5002BenefPen, "TnRuvDCeSocialRet5002BenefPen", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - BenefPen", 1, -1, true),
    k5002PlanSaude,
    Twin(k5002PlanSaude, "TnRuvDCeSocialRet5002PlanSaude", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - PlanSaude", 1, -1, true),
    k5002InfoDepSau,
    Twin(k5002InfoDepSau, "TnRuvDCeSocialRet5002InfoDepSau", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - InfoDepSau", 1, -1, true),
    k5002InfoReembMed,
    Twin(k5002InfoReembMed, "TnRuvDCeSocialRet5002InfoReembMed", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - InfoReembMed", 1, -1, true),
    k5002DetReembTit,
    Twin(k5002DetReembTit, "TnRuvDCeSocialRet5002DetReembTit", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - DetReembTit", 1, -1, true),
    k5002InfoReembDep,
    Twin(k5002InfoReembDep, "TnRuvDCeSocialRet5002InfoReembDep", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - InfoReembDep", 1, -1, true),
    k5002DetReembDep,
    Twin(k5002DetReembDep, "TnRuvDCeSocialRet5002DetReembDep", kTitulo5002, kSemCategoria, "Consulta - Retornos S-5002 - DetReembDep", 1, -1, true),
};
// clang-format on

// Registers one module under its name: a twin of kind 2 creates the generic
// lookup module, every other the generic editing module.
class TnMetaClasseRetorno : public TnMetaClasse {
 public:
  explicit TnMetaClasseRetorno(const TnModuloRetornoESocial& m)
      : TnMetaClasse(std::string(m.nome), &m.fatos), modulo_(m) {}
  // The framework's rule makes no action without a category; a module
  // under none still has its action (payroll only, no menu, no right), so
  // that the host opens it by name.
  void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                        const TnModulos& rodando) const override {
    if (!Fatos()->categoria.Vazia()) return TnMetaClasse::GerarPrincAction(lista, executar, rodando);
    AdicionarActionSoPorNome(lista, Nome(), *Fatos(), executar, rodando);
  }
  std::unique_ptr<TnDM> Criar() const override {
    if (PegarTipoObjeto() == kTipoClasseConsulta) return std::make_unique<TnRuvDCeSocialRetorno>();
    return std::make_unique<TnRuvDMeSocialRetorno>();
  }
  std::string PegarVerificaSelecao() const override { return std::string(modulo_.verificaSelecao); }

 private:
  const TnModuloRetornoESocial& modulo_;
};

TnMetaclassesRegistradas& MetaclassesDMeSocialRetorno() {
  static TnMetaclassesRegistradas lista;
  return lista;
}

const TnModuloRetornoESocial& ModuloDe(const TnDMClientDataSet& dm) {
  const TnMetaClasse* meta = dm.MetaClasse();
  const TnModuloRetornoESocial* m = meta ? ModuloRetornoDaClasse(meta->Nome()) : nullptr;
  if (!m) throw ERegistroClasse("O módulo " + dm.Nome() + " não é de uma tabela de retorno do eSocial");
  return *m;
}

// "A, B" -> "t_t.A, t_t.B".
std::string ComAlias(std::string_view colunas) {
  std::string saida;
  for (const std::string& c : SepararLista(colunas, ','))
    saida += (saida.empty() ? "t_t." : ", t_t.") + c;
  return saida;
}

std::string ChaveDeclarada(const TnDMClientDataSet& dm, const TnModuloRetornoESocial& m) {
  return m.chave.empty() ? dm.TnDMClientDataSet::ChavePrimaria() : std::string(m.chave);
}

}  // namespace

std::span<const TnModuloRetornoESocial> ModulosRetornoESocial() {
  static const std::vector<TnModuloRetornoESocial> todos = [] {
    std::vector<TnModuloRetornoESocial> v(std::begin(kModulosRetorno), std::end(kModulosRetorno));
    const auto outros = ModulosRetornoFGTSEmpregadorProcessos();
    v.insert(v.end(), outros.begin(), outros.end());
    return v;
  }();
  return todos;
}

const TnModuloRetornoESocial* ModuloRetornoDaClasse(std::string_view classe) {
  for (const TnModuloRetornoESocial& m : ModulosRetornoESocial())
    if (IguaisSemCaixa(m.nome, classe)) return &m;
  return nullptr;
}

TnNomesValores CategoriasTrabalhadorESocial() {
  // The categories of the layout's table 01 a payment statement may name.
  static constexpr int kCodigos[] = {101, 102, 103, 104, 105, 106, 107, 108, 111, 201, 202, 301, 302, 303,
                                     304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 401, 410, 701, 711,
                                     712, 721, 722, 723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903};
  const std::vector<std::int32_t> valores = TnCategoriaeSocialEnum::ListaValores();
  const std::vector<std::string> nomes = TnCategoriaeSocialEnum::ListaNomes();
  std::vector<TnNomeValor> itens{{"Selecione a categoria do eSocial", "0"}};
  for (int codigo : kCodigos) {
    const auto i = static_cast<std::size_t>(std::find(valores.begin(), valores.end(), codigo) - valores.begin());
    itens.push_back({std::to_string(codigo) + " - " + nomes.at(i), std::to_string(codigo)});
  }
  return TnNomesValores(std::move(itens));
}

std::string OrdemRetorno(const TnModuloRetornoESocial& m) {
  if (!m.ordemDaChave) return std::string(m.ordem);
  std::string ordem;
  for (const std::string& c : SepararLista(m.chave)) ordem += (ordem.empty() ? "" : ", ") + c;
  return ordem;
}

std::string SelecaoRetorno(const TnModuloRetornoESocial& m) {
  std::string sql = "SELECT " + ComAlias(m.colunas) + " FROM " + std::string(m.tabela) + " t_t";
  const std::string ordem = OrdemRetorno(m);
  if (!ordem.empty()) sql += " ORDER BY " + ComAlias(ordem);
  return sql;
}

const TnModuloRetornoESocial& TnRuvDMeSocialRetorno::Modulo() const { return ModuloDe(*this); }

// A module that needs the company refuses to open before one is selected.
void TnRuvDMeSocialRetorno::DataModuleCreate() {
  for (const TnNomeSelecao& nome : LerNomesSelecao(Modulo().verificaSelecao))
    if (IguaisSemCaixa(nome.nome, "CodigoEmpresa") && ApararEspacos(ValorSelecao(nome.nome)).empty())
      throw std::runtime_error("Selecione a empresa antes de abrir " + std::string(Modulo().fatos.caption) + ".");
  TnDMClientDataSet::DataModuleCreate();
  if (Modulo().gradeConsulta) nClientDataSet().SetnLogChanges(false);
}

std::string TnRuvDMeSocialRetorno::PegarVerificaSelecao() const {
  const TnMetaClasse* meta = MetaClasse();
  const TnModuloRetornoESocial* m = meta ? ModuloRetornoDaClasse(meta->Nome()) : nullptr;
  return m ? std::string(m->verificaSelecao) : std::string();
}
std::string TnRuvDMeSocialRetorno::TextoSQL() const { return SelecaoRetorno(Modulo()); }
std::string TnRuvDMeSocialRetorno::ChavePrimaria() const { return ChaveDeclarada(*this, Modulo()); }

void TnRuvDMeSocialRetorno::ConfigurarCampo(TnField* campo) {
  const std::string_view categoria = Modulo().campoCategoria;
  if (!categoria.empty() && (!campo || IguaisSemCaixa(campo->Nome(), categoria)))
    GetDefinicao(std::string(categoria)).SetNomesValores(CategoriasTrabalhadorESocial());
  TnDMClientDataSet::ConfigurarCampo(campo);
}

const TnModuloRetornoESocial& TnRuvDCeSocialRetorno::Modulo() const { return ModuloDe(*this); }
std::string TnRuvDCeSocialRetorno::TextoSQL() const { return SelecaoRetorno(Modulo()); }
std::string TnRuvDCeSocialRetorno::ChavePrimaria() const { return ChaveDeclarada(*this, Modulo()); }

void TnRuvDCeSocialRetorno::DataModuleCreate() {
  TnDMConsulta::DataModuleCreate();
  if (Modulo().gradeConsulta) nClientDataSet().SetnLogChanges(false);
}

}  // namespace corvane

namespace nRuvDMeSocialRetorno_U {
namespace {
using namespace corvane;

void RegistrarClasses() {
  for (const TnModuloRetornoESocial& m : ModulosRetornoESocial())
    MetaclassesDMeSocialRetorno().Registrar(std::make_unique<TnMetaClasseRetorno>(m));
}

void RemoverClasses() { MetaclassesDMeSocialRetorno().RemoverTodas(); }

const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarClasses, .aoFinalizar = RemoverClasses});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialRetorno_U
