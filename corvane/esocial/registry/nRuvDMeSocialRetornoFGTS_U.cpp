// The return modules of the FGTS returns of the worker (S-5003) and of the
// employer (S-5013), the employer's contributions and income tax (S-5011,
// S-5012) and the labour-lawsuit returns (S-5501, S-5503): one description
// per table, in the form nDescricaoRetornoESocial_U.h gives.
#include "nRuvDMeSocialRetornoFGTS_U.h"

#include "nDescricaoRetornoESocial_U.h"

namespace corvane::retornos {

using namespace fw;

namespace {

constexpr std::string_view kTitulo5503 = "Evento Retorno 5503";
constexpr std::string_view kCaption5503 = "Evento Retorno 5503";

// clang-format off
// S-5003: the consigned-loan pair.
constexpr TnModuloRetornoESocial k5003EConsignado = PelaChave(Cadastro(
    {"TnruvDMESocialRet5003EConsignado", "ESOCIALRET5003ECONSIGNADO",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQINFOTRABFGTS, SEQECONSIGNADO, INSTFINANC, "
     "NRCONTRATO, VRECONSIGNADO",
     {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQINFOTRABFGTS;SEQECONSIGNADO", {},
     "nruvDCESocialRet5003EConsignado"},
    kRet, "Cadastro - Retornos S-5003 - EConsignado", 0));

// S-5011: the PIS/PASEP pair, its twin answering as an editing module.
constexpr TnModuloRetornoESocial k5011BasesPisPasep = PelaChave(Cadastro(
    {"TnRuvDMeSocialRet5011BasesPisPasep", "ESOCIALRET5011BASESPISPASEP",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, VRBCPISPASEP, VRBCPISPASEPSUSP",
     {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTAB", "eSocial S-5011",
     "nRuvDCeSocialRet5011BasesPisPasep"},
    kSemCategoria, "Cadastro - Retornos S-5011 - BasesPisPasep", 1));

// S-5501: each table's module and twin, both editing modules, not naming
// each other; the header asks for the company.
constexpr TnModuloRetornoESocial k5501Cabecalho = ComSelecao(PelaChave(Cadastro(
    {"TnRuvDMeSocialEventoRetorno5501", "ESOCIALEVENTORETORNO5501",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, NRRECARQBASE, TPINSCEMPREGADOR, NRINSCEMPREGADOR, "
     "NRPROCTRAB, PERAPUR",
     {}, kIdentidade, "Evento Retorno 5501"},
    kSemCategoria, "Evento Retorno 5501", 0)), "CodigoEmpresa");
constexpr std::string_view kGrupo5501 = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQEVENTO";
constexpr TnModuloRetornoESocial k5501InfoTributos = PelaChave(Cadastro(
    {"TnRuvDMeSocialRet5501InfoTributos", "ESOCIALRET5501INFOTRIBUTOS",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, PERREF", {}, kGrupo5501},
    kRet, "Cadastro - Retornos S-5501 - InfoTributos", 0));
constexpr TnModuloRetornoESocial k5501InfoCrContrib = PelaChave(Cadastro(
    {"TnRuvDMeSocialRet5501InfoCrContrib", "ESOCIALRET5501INFOCRCONTRIB",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, PERREF, TPCR, VRCR", {}, kGrupo5501},
    kRet, "Cadastro - Retornos S-5501 - InfoCrContrib", 0));
constexpr TnModuloRetornoESocial k5501InfoCrIRRF = PelaChave(Cadastro(
    {"TnRuvDMeSocialRet5501InfoCrIRRF", "ESOCIALRET5501INFOCRIRRF",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPCR, VRCR", {}, kGrupo5501},
    kRet, "Cadastro - Retornos S-5501 - InfoCrIRRF", 0));

// S-5503: every table's module names its twin; the group twins show in the
// lookup grid, the header's answers as an editing module and names no one;
// the header asks for the company.
constexpr TnModuloRetornoESocial Modulo5503(TnDescricao d) {
  d.titulo = kTitulo5503;
  return PelaChave(Cadastro(d, kSemCategoria, kCaption5503, 0));
}
constexpr TnModuloRetornoESocial k5503Cabecalho = ComSelecao(Modulo5503(
    {"TnRuvDMeSocialEventoRetorno5503", "ESOCIALEVENTORETORNO5503",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, NRRECARQBASE, PERAPUR, TPINSCEMPREGADOR, "
     "NRINSCEMPREGADOR, ORIGEM, NRPROCTRAB, CPFTRAB",
     {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;IDEVENTO", {}, "nRuvDCeSocialEventoRetorno5503"}),
    "CodigoEmpresa");
constexpr std::string_view kTrab5503 = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;IDEVENTO;SEQINFOTRABFGTS";
constexpr TnModuloRetornoESocial k5503InfoTrabFGTS = Modulo5503(
    {"TnRuvDMeSocialRet5503InfoTrabFGTS", "ESOCIALRET5503INFOTRABFGTS",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, SEQINFOTRABFGTS, MATRICULA, CODCATEG, CATEGORIG",
     {}, kTrab5503, {}, "nRuvDCeSocialRet5503InfoTrabFGTS"});
constexpr TnModuloRetornoESocial k5503InfFGTSProct = Modulo5503(
    {"TnRuvDMeSocialRet5503InfFGTSProct", "ESOCIALRET5503INFFGTSPROCT",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, SEQINFOTRABFGTS, TOTALFGTS",
     {}, kTrab5503, {}, "nRuvDCeSocialRet5503InfFGTSProct"});
constexpr TnModuloRetornoESocial k5503IdeEstab = Modulo5503(
    {"TnRuvDMeSocialRet5503IdeEstab", "ESOCIALRET5503IDEESTAB",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, SEQINFOTRABFGTS, TPINSC, NRINSC",
     {}, kTrab5503, {}, "nRuvDCeSocialRet5503IdeEstab"});
constexpr TnModuloRetornoESocial k5503BasePerRef = Modulo5503(
    {"TnRuvDMeSocialRet5503BasePerRef", "ESOCIALRET5503BASEPERREF",
     "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, SEQINFOTRABFGTS, SEQBASEPERREF, PERREF, CODCATEG, "
     "TPVALORPROCTRAB, REMFGTSPROCTRAB, DPSFGTSPROCTRAB, REMFGTSSEFIP, DPSFGTSSEFIP, REMFGTSDECANT, DPSFGTSDECANT",
     {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;IDEVENTO;SEQINFOTRABFGTS;SEQBASEPERREF", {},
     "nRuvDCeSocialRet5503BasePerRef"});
constexpr TnModuloRetornoESocial Twin5503(const TnModuloRetornoESocial& m, std::string_view nome) {
  return Twin(m, nome, kTitulo5503, kSemCategoria, kCaption5503, 0, -1, true);
}

const TnModuloRetornoESocial kModulos[] = {
    // S-5003: the header and the worker's groups.
    EmGradeCadastro(PelaChave(Cadastro(
        {"TnRuvDMeSocialEventoRetorno5003", "ESOCIALEVENTORETORNO5003",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, NRRECARQBASE, PERAPUR, TPINSC, NRINSC, NISTRAB, "
         "DTVENC, CPFTRAB, INDAPURACAO",
         {}, kIdentidade, "Evento Retorno 5003"},
        menu::kInterno, "Evento Retorno 5003", 1, 1))),
    PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5003BasePerApur", "ESOCIALRET5003BASEPERAPUR",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, SEQESTABLOT, SEQINFOTRABFGTS, TPVALOR, REMFGTS, "
         "INDINCID, DPSFGTS",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQINFOTRABFGTS;SEQEVENTO"},
        kRet, "Cadastro - Retornos S-5003 - BasePerApur", 0)),
    PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5003DetRubrSuspAP", "ESOCIALRET5003DETRUBRSUSPAP",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, SEQESTABLOT, SEQINFOTRABFGTS, SEQBASEPERAPUR, "
         "CODRUBR, IDETABRUBR, VRRUBR",
         {}, "SEQEVENTO;CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQINFOTRABFGTS;SEQBASEPERAPUR"},
        kRet, "Cadastro - Retornos S-5003 - DetRubrSuspAP", 0)),
    PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5003IdeProcessoFGTSPerApur", "ESOCIALRET5003IDEPROCFGTSAP",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, SEQESTABLOT, SEQINFOTRABFGTS, SEQBASEPERAPUR, "
         "SEQDETRUBRSUSPBASEPERAPUR, NRPROC",
         {}, "SEQEVENTO;CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQINFOTRABFGTS;SEQBASEPERAPUR;"
             "SEQDETRUBRSUSPBASEPERAPUR"},
        kRet, "Cadastro - Retornos S-5003 - IdeProcessoFGTSPerApur", 0)),
    PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5003InfBPerAnte", "ESOCIALRET5003INFBPERANTE",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, SEQESTABLOT, SEQINFOTRABFGTS, PERREF, TPACCONV",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQINFOTRABFGTS;SEQEVENTO"},
        kRet, "Cadastro - Retornos S-5003 - InfBPerAnte", 0)),
    // Shown in the lookup grid, though it has no twin.
    EmGradeConsulta(PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5003BasePerAntE", "ESOCIALRET5003BASEPERANTE",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, SEQESTABLOT, SEQINFOTRABFGTS, SEQINFBPERANTE, "
         "TPVALORE, REMFGTSE, INDINCIDE, DPSFGTSE",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQINFOTRABFGTS;SEQINFBPERANTE;SEQEVENTO"},
        kRet, "Cadastro - Retornos S-5003 - BasePerAntE", 0))),
    PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5003DetRubrSuspAE", "ESOCIALRET5003DETRUBRSUSPAE",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, SEQESTABLOT, SEQINFOTRABFGTS, "
         "SEQINFOBASEPERANTE, SEQBASEPERANTE, CODRUBR, IDETABRUBR, VRRUBR",
         {}, "SEQEVENTO;CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQINFOTRABFGTS;SEQINFOBASEPERANTE;"
             "SEQBASEPERANTE"},
        kRet, "Cadastro - Retornos S-5003 - DetRubrSuspAE", 0)),
    k5003EConsignado,
    Twin(k5003EConsignado, "TnruvDCESocialRet5003EConsignado", {}, kConsultaRet,
         "Consulta - Retornos S-5003 - EConsignado", 0, -1, true),
    PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5003InfoDpsPerAnte", "ESOCIALRET5003INFODPSPERANTE",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, SEQINFOTRABDPS, PERREF, TPACCONV",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQINFOTRABDPS;SEQEVENTO", "Retorno DPS 5003"},
        kRet, "Cadastro - Retornos S-5003 - InfoDpsPerAnte", 0)),
    PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5003SucessaoVinc", "ESOCIALRET5003SUCESSAOVINC",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPINSC, NRINSC, MATRICANT, DTADM",
         {}, kEventoPrimeiro},
        kRet, "Cadastro - Retornos S-5003 - SucessaoVinc", 0)),
    PelaChave(Cadastro(
        {"TnRuvDmESocialRet5003ProcCs", "ESOCIALRET5003PROCCS",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, NRPROCJUD", {}, kEventoPrimeiro},
        kRet, "Cadastro - Retornos S-5003 - ProcCs", 0)),
    PelaChave(Cadastro(
        {"TnRuvDMESocialRet5003IdeProcessoFGTS", "ESOCIALRET5003IDEPROCFGTS",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, NRPROC", {}, kEventoPrimeiro},
        kRet, "Cadastro - Retornos S-5003 - IdeProcessoFGTS", 0)),

    // S-5011: most modules declare no key and list the database's order.
    Cadastro({"TnRuvDMEsocialEventoRetorno5011", "ESOCIALEVENTORETORNO5011",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, INDAPURACAO, PERAPUR, TPINSC, NRINSC, "
              "NRRECARQBASE, INDEXISTINFO, VRDESCCP, VRCPSEG, CLASSTRIB, INDCOOP, INDCONSTR, INDSUBSTPATR, "
              "PERCREDCONTRIB, FATORMES, FATOR13",
              {}, {}, "Evento Retorno 5011"},
             menu::kInterno, "Evento Retorno 5011", 1, 1),
    Cadastro({"TnRuvDMEsocialRet5011IdeEstab", "ESOCIALRET5011IDEESTAB",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, TPINSC, NRINSC, CNAEPREP, ALIQRAT, FAP, "
              "ALIQRATAJUST, INDSUBSTPATROBRA, CNPJRESP"},
             kRet, "Cadastro - Retornos S-5011 - IdeEstab", 100),
    // Its form names a twin nothing provides: it gets none.
    PelaChave(Cadastro({"TnRuvDMESocialRet5011InfoEstabRef", "ESOCIALRET5011INFOESTABREF",
                        "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, ALIQRAT, FAP, ALIQRATAJUST", {},
                        "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTAB"},
                       kRet, "Cadastro - Retornos S-5011 - InfoEstabRef", 100)),
    k5011BasesPisPasep,
    Twin(k5011BasesPisPasep, "TnRuvDCeSocialRet5011BasesPisPasep", "eSocial S-5011", kSemCategoria,
         "Consulta - Retornos S-5011 - BasesPisPasep", 1, -1, false, kTipoClasseCadastro),
    Cadastro({"TnRuvDMEsocialRet5011IdeLotacao", "ESOCIALRET5011IDELOTACAO",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQLOTACAO, CODLOTACAO, FPAS, CODTERCS, "
              "CODTERCSSUSP, TPINSCCONTRAT, NRINSCCONTRAT, TPINSCPROP, NRINSCPROP, CNPJOPPORTUARIO, ALIQRAT, FAP, "
              "ALIQRATAJUST, VRBCCP00, VRBCCP15, VRBCCP20, VRBCCP25, VRBCCP13, VRBCFGTS, VRDESCCP, CNOOBRA"},
             kRet, "Cadastro - Retornos S-5011 - IdeLotacao", 100),
    Cadastro({"TnRuvDMEsocialRet5011BasesRemun", "ESOCIALRET5011BASESREMUN",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQLOTACAO, SEQEVENTO, INDINCID, CODCATEG, "
              "VRBCCP00, VRBCCP15, VRBCCP20, VRBCCP25, VRSUSPBCCP00, VRSUSPBCCP15, VRSUSPBCCP20, VRSUSPBCCP25, "
              "VRDESCSEST, VRCALCSEST, VRDESCSENAT, VRCALCSENAT, VRSALFAM, VRSALMAT"},
             kRet, "Cadastro - Retornos S-5011 - BasesRemun", 100),
    Cadastro({"TnRuvDMEsocialRet5011InfPatrOpPort", "ESOCIALRET5011INFPATROPPORT",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQLOTACAO, SEQEVENTO, CNPJOPPORTUARIO"},
             kRet, "Cadastro - Retornos S-5011 - InfPatrOpPort", 100),
    Cadastro({"TnRuvDMEsocialRet5011InfoTercSusp", "ESOCIALRET5011INFOTERCSUSP",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQESTAB, EVENTO, SEQLOTACAO, SEQEVENTO, CODTERC", {}, {},
              "eSocial Retorno 5011 Info Terc Susp"},
             kRet, "Cadastro - Retornos S-5011 - InfoTercSusp", 1, 1),
    Cadastro({"TnRuvDMEsocialRet5011BasesAquis", "ESOCIALRET5011BASESAQUIS",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQEVENTO, INDAQUIS, VLRAQUIS, VRCPDESCPR, "
              "VRCPNRET, VRRATNRET, VRSENARNRET, VRCPCALCPR, VRRATDESCPR, VRRATCALCPR, VRSENARDESC, VRSENARCALC"},
             kRet, "Cadastro - Retornos S-5011 - BasesAquis", 100),
    Cadastro({"TnRuvDMEsocialRet5011BasesComerc", "ESOCIALRET5011BASESCOMERC",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQEVENTO, INDCOMERC, VRBCCOMPR, VRCPSUSP, "
              "VRRATSUSP, VRSENARSUSP"},
             kRet, "Cadastro - Retornos S-5011 - BasesComerc", 100),
    Cadastro({"TnRuvDMEsocialRet5011InfoCREstab", "ESOCIALRET5011INFOCRESTAB",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQEVENTO, TPCR, VRCR, VRSUSPCR"},
             kRet, "Cadastro - Retornos S-5011 - InfoCREstab", 100),
    Cadastro({"TnRuvDMEsocialRet5011InfoCRContrib", "ESOCIALRET5011INFOCRCONTRIB",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPCR, VRCR, VRCRSUSP"},
             kRet, "Cadastro - Retornos S-5011 - InfoCRContrib", 100),

    // S-5012.
    Cadastro({"TnRuvDMEsocialEventoRetorno5012", "ESOCIALEVENTORETORNO5012",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, IDEVENTO, PERAPUR, TPINSCEMPREGADOR, "
              "NRINSCEMPREGADOR, NRRECARQBASE, INDEXISTINFO",
              {}, {}, "Evento Retorno 5012"},
             menu::kInterno, "Evento Retorno 5012", 1, 1),
    Cadastro({"TnRuvDMEsocialRet5012InfoCRContrib", "ESOCIALRET5012INFOCRCONTRIB",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPCR, VRCR"},
             kRet, "Cadastro - Retornos S-5012 - InfoCRContrib", 0),

    // S-5013: the header and the establishment-level groups in the editing grid.
    EmGradeCadastro(PelaChave(Cadastro(
        {"TnRuvDMeSocialEventoRetorno5013", "ESOCIALEVENTORETORNO5013",
         "PERAPUR, INDAPURACAO, IDEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, NRRECARQBASE, TPINSC, "
         "NRINSC, INDEXISTINFO",
         {}, kIdentidade},
        menu::kESocialConfiguracoes, "Retorno 5013", 0))),
    EmGradeCadastro(PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5013IdeEstabLot", "ESOCIALRET5013IDEESTABLOT",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, TPINSC, NRINSC, CODLOTACAO",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT"},
        kRet, "Cadastro - Retornos S-5013 - IdeEstabLot", 0))),
    EmGradeCadastro(PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5013BasePerApur", "ESOCIALRET5013BASEPERAPUR",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, TPVALOR, VRFGTS, BASEFGTS",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQEVENTO"},
        kRet, "Cadastro - Retornos S-5013 - BasePerApur", 0))),
    EmGradeCadastro(PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5013DpsPerApur", "ESOCIALRET5013DPSPERAPUR",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, TPDPS, VRFGTS",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQEVENTO"},
        kRet, "Cadastro - Retornos S-5013 - DpsPerApur", 0))),
    EmGradeCadastro(PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5013BasePerAntE", "ESOCIALRET5013BASEPERANTE",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQINFBPERANTE, SEQEVENTO, TPVALORE, VRFGTSE, "
         "BASEFGTSE",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQINFBPERANTE;SEQEVENTO"},
        kRet, "Cadastro - Retornos S-5013 - BasePerAntE", 0))),
    EmGradeCadastro(PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5013DpsPerAntE", "ESOCIALRET5013DPSPERANTE",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQINFODPSPERANTE, SEQEVENTO, TPDPSE, VRFGTSE",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQESTABLOT;SEQINFODPSPERANTE;SEQEVENTO"},
        kRet, "Cadastro - Retornos S-5013 - DpsPerAntE", 0))),
    PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5013InfBPerAnte", "ESOCIALRET5013INFBPERANTE",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, PERREF, TPACCONV",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQEVENTO"},
        kRet, "Cadastro - Retornos S-5013 - InfBPerAnte", 0)),
    PelaChave(Cadastro(
        {"TnRuvDMeSocialRet5013InfoDspPerAnte", "ESOCIALRET5013INFODPSPERANTE",
         "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, PERREF, TPACCONV",
         {}, "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO;SEQEVENTO", "Retorno DSP 5013"},
        kRet, "Cadastro - Retornos S-5013 - InfoDspPerAnte", 0)),

    // S-5501.
    k5501Cabecalho,
    SemPar(Twin(k5501Cabecalho, "TnRuvDCeSocialEventoRetorno5501", "Evento Retorno 5501", kSemCategoria,
                "Evento Retorno 5501", 0, -1, false, kTipoClasseCadastro)),
    k5501InfoTributos,
    SemPar(Twin(k5501InfoTributos, "TnRuvDCeSocialRet5501InfoTributos", {}, kConsultaRet,
                "Consulta - Retornos S-5501 - InfoTributos", 0, -1, false, kTipoClasseCadastro)),
    k5501InfoCrContrib,
    SemPar(Twin(k5501InfoCrContrib, "TnRuvDCeSocialRet5501InfoCrContrib", {}, kConsultaRet,
                "Consulta - Retornos S-5501 - InfoCrContrib", 0, -1, false, kTipoClasseCadastro)),
    k5501InfoCrIRRF,
    SemPar(Twin(k5501InfoCrIRRF, "TnRuvDCeSocialRet5501InfoCrIRRF", {}, kConsultaRet,
                "Consulta - Retornos S-5501 - InfoCrIRRF", 0, -1, false, kTipoClasseCadastro)),

    // S-5503.
    k5503Cabecalho,
    SemPar(Twin(k5503Cabecalho, "TnRuvDCeSocialEventoRetorno5503", kTitulo5503, kSemCategoria, kCaption5503, 0, -1,
                false, kTipoClasseCadastro)),
    k5503InfoTrabFGTS,
    Twin5503(k5503InfoTrabFGTS, "TnRuvDCeSocialRet5503InfoTrabFGTS"),
    k5503InfFGTSProct,
    Twin5503(k5503InfFGTSProct, "TnRuvDCeSocialRet5503InfFGTSProct"),
    k5503IdeEstab,
    Twin5503(k5503IdeEstab, "TnRuvDCeSocialRet5503IdeEstab"),
    k5503BasePerRef,
    Twin5503(k5503BasePerRef, "TnRuvDCeSocialRet5503BasePerRef"),
};
// clang-format on

}  // namespace

std::span<const TnModuloRetornoESocial> ModulosRetornoFGTSEmpregadorProcessos() { return kModulos; }

}  // namespace corvane::retornos
