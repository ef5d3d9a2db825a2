#include "nRuvImpXMLVisoes_U.h"

#include <algorithm>
#include <memory>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nActionSoPorNome_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nMetaclassesRegistradas_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// What sets a pair apart from the plain one: the editing module in the
// framework's default form and the twin in the lookup grid, both titled and
// captioned alike, the whole key asked for at the opening.
struct TnParticularidadesVisao {
  std::string_view selecao = {};          // empty: the key
  std::string_view captionConsulta = {};  // empty: the editing module's
  std::string_view tituloCadastro = {};   // empty: its caption
  std::string_view tituloConsulta = {};   // empty: its caption
  TnFormaVisao formaCadastro = TnFormaVisao::Padrao;
  TnFormaVisao formaConsulta = TnFormaVisao::GradeConsulta;
  std::string_view foraDaConsulta = {};
  bool consultaSemSelecao = false;
  bool semCadastro = false;  // the editing module is another list's
};

constexpr TnVisaoImpXML Par(std::string_view tabela, std::string_view cadastro, std::string_view consulta,
                            std::string_view caption, std::string_view colunas, std::string_view chave,
                            TnParticularidadesVisao p = {}) {
  const std::string_view captionConsulta = p.captionConsulta.empty() ? caption : p.captionConsulta;
  return {.tabela = tabela,
          .colunas = colunas,
          .chave = chave,
          .selecao = p.selecao.empty() ? chave : p.selecao,
          .cadastro = {.nome = p.semCadastro ? std::string_view() : cadastro,
                       .fatos = FatosSoPorNome(caption, tabela, kTipoClasseCadastro),
                       .titulo = p.tituloCadastro,
                       .forma = p.formaCadastro},
          .consulta = {.nome = consulta,
                       .fatos = FatosSoPorNome(captionConsulta, tabela, kTipoClasseConsulta),
                       .titulo = p.tituloConsulta,
                       .forma = p.formaConsulta},
          .foraDaConsulta = p.foraDaConsulta,
          .consultaSemSelecao = p.consultaSemSelecao};
}

// The keys several tables share.
constexpr std::string_view kChaveDemonstrativo = "IDEVENTO;CODIGOEMPRESA;CPFTRAB;IDEDMDEV";
constexpr std::string_view kChaveTrabalhador = "IDEVENTO;CODIGOEMPRESA;CPFTRAB";
constexpr std::string_view kChaveLaudo = "CODIGOEMPRESA;IDEVENTO;CPFTRAB;NRINSC;DTLAUDO";
constexpr std::string_view kChaveReceita = "CODIGOEMPRESA;IDEVENTO;CPFTRAB;NRINSC;DTLAUDO;TPCR";
#define TAVIREL_COLUNAS_RECEITA "CODIGOEMPRESA, IDEVENTO, CPFTRAB, NRINSC, DTLAUDO, TPCR, "
#define TAVIREL_COLUNAS_LAUDO "CODIGOEMPRESA, IDEVENTO, CPFTRAB, NRINSC, DTLAUDO, "
#define TAVIREL_COLUNAS_ITENS                                                                                        \
  "TPINSC, NRINSC, CODLOTACAO, MATRICULA, INDSIMPLES, CODRUBR, IDETABRUBR, QTDRUBR, FATORRUBR, VRRUBR, INDAPURIR, " \
  "GRAUEXP"

constexpr TnParticularidadesVisao kSoEmpresa{.selecao = "CODIGOEMPRESA"};

// clang-format off
const TnVisaoImpXML kTabelas[] = {
    Par("IMPXMLCAT", "TnRuvDMImpXMLCAT", "TnRuvDCImpXMLCAT", "Importação CAT",
        "CODIGOEMPRESA, CPFTRAB, MATRICULA, CODCATEG, INDRETIF, RECIBO, DTACID, TPACID, HRACID, HRSTRABANTESACID, "
        "TPCAT, INDCATOBITO, INDCOMUNPOLICIA, CODSITGERADORA, INICIATCAT, OBSCAT, ULTDIATRAB, HOUVEAFAST, TPLOCAL, "
        "DSCLOCAL, TPLOGRAD, DSCLOGRAD, NRLOGRAD, COMPLEMENTO, BAIRRO, CEP, CODMUNIC, UF, TPINSC, NRINSC, "
        "CODPARTEATING, LATERALIDADE, CODAGNTCAUSADOR, DTATENDIMENTO, HRATENDIMENTO, INDINTERNACAO, DURTRAT, "
        "INDAFAST, DSCLESAO, DSCCOMPLESAO, CODCID, OBSERVACAO, NMEMIT, IDEOC, NROC, UFOC, DTOBITO, DIAGPROVAVEL, "
        "STATUSCAT, SEQIMPORTACAO, NRRECIBO, CODIGOTRANSACAO, ESOCIALVERSAO, DTHORAPROCESSAMENTO",
        "CODIGOEMPRESA;CPFTRAB;DTACID;TPCAT",
        {.formaCadastro = TnFormaVisao::GradeCadastro, .formaConsulta = TnFormaVisao::Nenhuma,
         .foraDaConsulta = "DTHORAPROCESSAMENTO"}),
    Par("IMPXMLDESLIG", "TnRuvDMImpXMLDeslig", "TnRuvDCImpXMLDeslig", "Importação Desligamentos",
        "IDEVENTO, CODIGOEMPRESA, CPFTRAB, INDRETIF, RECIBO, MATRICULA, MTVDESLIG, DTDESLIG, DTAVPRV, INDPAGTOAPI, "
        "DTPROJFIMAPI, PENSALIM, NRPROCTRAB, OBSERVACAO, DTFIMQUAR, INDREMUN, DTFIMREMUN, DTTERM, NRRECIBO, "
        "CODIGOTRANSACAO, ESOCIALVERSAO, DATAPGTORESC, SUCESSAOTPINSC, SUCESSAONRINSC, NOVOCPF, ESTABNRINSC, GRAUEXP, "
        "INDSIMPLES, PERCALIMENT, VRALIM, IDEADCDTACCONV, IDEADCTPACCONV, IDEADCDCDSC, SEQIMPORTACAO, "
        "DTHORAPROCESSAMENTO",
        kChaveTrabalhador,
        {.formaCadastro = TnFormaVisao::GradeCadastro,
         .foraDaConsulta = "DATAPGTORESC, SUCESSAOTPINSC, SUCESSAONRINSC, NOVOCPF, ESTABNRINSC, GRAUEXP, INDSIMPLES, "
                           "PERCALIMENT, VRALIM, IDEADCDTACCONV, IDEADCTPACCONV, IDEADCDCDSC, DTHORAPROCESSAMENTO"}),
    Par("IMPXMLDESLIGDETVERB", "TnRuvDMImpXMLDesligDetVerb", "TnRuvDCImpXMLDesligDetVerb",
        "Importação Desligamentos Detalhes Verbas",
        "CODIGOEMPRESA, IDEVENTO, CPFTRAB, IDEDMDEV, CODLOTACAO, CODRUBR, QTDRUBR, FATORRUBR, VRRUBR, INDAPURIR",
        "CODIGOEMPRESA;IDEVENTO;CPFTRAB;IDEDMDEV;CODLOTACAO;CODRUBR"),
    Par("IMPXMLDESLIGDESCFOLHA", "TnRuvDMImpXmlDesligDescFolha", "TnRuvDCImpXmlDesligDescFolha",
        "Importação Desligamento Descrição Folha", "CODIGOEMPRESA, TPDESC, INSTFINANC, NRDOC, OBSERVACAO",
        "CODIGOEMPRESA;TPDESC;INSTFINANC;NRDOC", kSoEmpresa),
    Par("IMPXMLDESCFOLHA", "TnRuvDMImpXmlDescFolha", "TnRuvDCImpXmlDescFolha", "",
        "CODIGOEMPRESA, TPDESC, INSTFINANC, NRDOC, OBSERVACAO", "CODIGOEMPRESA;TPDESC;INSTFINANC;NRDOC",
        {.selecao = "CODIGOEMPRESA", .captionConsulta = "Importação Descrição Folha",
         .tituloCadastro = "Importação Descrição Folha"}),
    Par("IMPXMLREMUNERACAO", "TnRuvDMImpXMLRemuneracao", "TnRuvDCImpXMLRemuneracao", "Importação Remunerações",
        "CODIGOEMPRESA, IDEVENTO, CPFTRAB, NRINSC, PERAPUR, INDRETIF, INDAPURACAO, RECIBO, PROCEMI, TPAMB, VERPROC, "
        "TPINSC, STATUSREMUNERACAO, INDMV, NMTRAB, DTNASCTO, SVTPINSC, SVNRINSC, SVMATRICANT, SVDTADM, SVOBSERVACAO, "
        "INDGUIA, SEQIMPORTACAO, CODIGOTRANSACAO, NRRECIBO, ESOCIALVERSAO, DTHORAPROCESSAMENTO",
        "IDEVENTO;CODIGOEMPRESA;CPFTRAB;NRINSC;PERAPUR", {.foraDaConsulta = "DTHORAPROCESSAMENTO"}),
    Par("IMPXMLMULTIPLOSVINCULOS", "TnRuvDMImpXMLMultiplosVinculos", "TnRuvDCImpXMLMultiplosVinculos",
        "Importação Múltiplos Vínculos", "CODIGOEMPRESA, IDEVENTO, CPFTRAB, TPINSC, NRINSC, CODCATEG, VLRREMUNOE",
        kChaveTrabalhador),
    Par("IMPXMLPROCJUDICIAIS", "TnRuvDMImpXMLProcjudiciais", "TnRuvDCImpXMLProcjudiciais",
        "Importação Processos Judiciais", "CODIGOEMPRESA, IDEVENTO, CPFTRAB, TPTRIB, NRPROCJUD, CODSUSP",
        kChaveTrabalhador),
    Par("IMPXMLINTERMITENTE", "TnRuvDMImpXMLIntermitente", "TnRuvDCImpXMLIntermitente", "Importação Intermitente",
        "CODIGOEMPRESA, IDEVENTO, CPFTRAB, DIA", kChaveTrabalhador,
        {.captionConsulta = "Importação Intermitentes", .tituloCadastro = "Importação Intermitentes",
         .tituloConsulta = "Importação Intermitentes"}),
    Par("IMPXMLDMDEVTRAB", "TnRuvDMImpXMLDmDevTrab", "TnRuvDCImpXMLDmDevTrab",
        "Importação Demonstrativo Valores Devidos ao Trabalhador",
        "CODIGOEMPRESA, IDEVENTO, CPFTRAB, IDEDMDEV, CODCATEG, INDRRA, TPPROCRRA, NRPROCRRA, DESCRRA, QTDMESESRRA, "
        "VLRDESPCUSTAS, VLRDESPADVOGADOS, CODCBO, NATATIVIDADE, QTDDIASTRAB",
        kChaveTrabalhador),
    Par("IMPXMLIDENTIFICACAOADV", "TnRuvDMImpXMLIdentificacaoAdv", "TnRuvDCImpXMLIdentificacaoAdv",
        "Importação Informações Advogado", "CODIGOEMPRESA, IDEVENTO, CPFTRAB, IDEDMDEV, TPINSC, NRINSC, VLRADV",
        kChaveDemonstrativo),
    Par("IMPXMLINFOPERAPUR", "TnRuvDMImpXMLInfoPerApur", "TnRuvDCImpXMLInfoPerApur",
        "Importação Info Trab Periodo Apuração",
        "CODIGOEMPRESA, IDEVENTO, CPFTRAB, IDEDMDEV, TPINSC, NRINSC, CODLOTACAO, QTDDIASAV, MATRICULA, INDSIMPLES, "
        "CODRUBR, IDETABRUBR, QTDRUBR, FATORRUBR, VRRUBR, INDAPURIR, GRAUEXP",
        kChaveDemonstrativo),
    Par("IMPXMLREMUNDIFERENCA", "TnRuvDMImpXMLRemunDiferenca", "TnRuvDCImpXMLRemunDiferenca",
        "Importação Remuneração Relativa a Diferenças",
        "CODIGOEMPRESA, IDEVENTO, CPFTRAB, IDEDMDEV, DTACCONV, TPACCONV, DSC, REMUNSUC, PERREF, " TAVIREL_COLUNAS_ITENS,
        kChaveDemonstrativo),
    Par("IMPXMLPAGAMENTOS", "TnRuvDMImpXMLPagamentos", "TnRuvDCImpXMLPagamentos", "Importação Pagamentos",
        "CODIGOEMPRESA, IDEVENTO, CPFTRAB, NRINSC, IDEDMDEV, DTPGTO, INDRETIF, NRRECIBO, PERAPUR, TPPGTO, PERREF, "
        "VRLIQ, SEQIMPORTACAO",
        "IDEVENTO;CODIGOEMPRESA;CPFTRAB;NRINSC;IDEDMDEV;DTPGTO", {.semCadastro = true}),
    Par("IMPXMLPAGAMENTOSPERANT", "TnRuvDMImpXmlPagamentosPerAnt", "TnRuvDCImpXmlPagamentosPerAnt",
        "Pagamento PerAnt", "CODIGOEMPRESA, CPFTRAB, PERAPUR, PERREFAJUSTE, NRREC1210ORIG, IDEVENTO",
        "CODIGOEMPRESA;CPFTRAB;PERAPUR", kSoEmpresa),
    Par("IMPXMLPAGAMENTOSDEP", "TnRuvDMImpXMLPagamentosDep", "TnRuvDCImpXMLPagamentosDep",
        "Importação Pagamentos Dependentes",
        TAVIREL_COLUNAS_LAUDO "CPFDEP, DTNASCTO, NOME, DEPIRRF, TPDEP, DESCRDEP", kChaveLaudo),
    Par("IMPXMLPAGAMENTOSCR", "TnRuvDMImpXMLPagamentosCr", "TnRuvDCImpXMLPagamentosCr",
        "Importação Informações IR por Cod Receita", TAVIREL_COLUNAS_RECEITA "TPREND, CPFDEP, VLRDEDDEP",
        kChaveReceita),
    Par("IMPXMLPAGAMENTOSPENALIM", "TnRuvDMImpXMLPagamentosPenalim", "TnRuvDCImpXMLPagamentosPenalim",
        "Importação Informação dos beneficiários da pensão alimentícia",
        TAVIREL_COLUNAS_RECEITA "TPREND, CPFDEP, VLRDEDDEP", kChaveReceita),
    Par("IMPXMLPAGAMENTOSPREVIDCOMPL", "TnRuvDMImpXMLPagamentosPrevidCompl", "TnRuvDCImpXMLPagamentosPrevidCompl",
        "Importação Informações Previdência Complementar",
        TAVIREL_COLUNAS_RECEITA "TPPREV, CNPJENTIDPC, VLRDEDPC, VLRPATROCFUNP", kChaveReceita),
    Par("IMPXMLPAGAMENTOSPROCRET", "TnRuvDMImpXMLPagamentosProcRet", "TnRuvDCImpXMLPagamentosProcRet",
        "Importação Informações Não Retenção Tributos", TAVIREL_COLUNAS_RECEITA "TPPROCRET, NRPROCRET, CODSUSP",
        kChaveReceita),
    Par("IMPXMLPAGAMENTOSVALORES", "TnRuvDMImpXMLPagamentosValores", "TnRuvDCImpXMLPagamentosValores",
        "Importação Informações Deduções Suspensas",
        TAVIREL_COLUNAS_RECEITA "INDAPURACAO, VLRNRETIDO, VLRDEPJUD, VLRCMPANOCAL, VLRCMPANOANT, VLRRENDSUSP",
        kChaveReceita),
    Par("IMPXMLPAGAMENTOSDEDSUSP", "TnRuvDMImpXMLPagamentosDedSusp", "TnRuvDCImpXMLPagamentosDedSusp",
        "Importação Detalhamento das deduções suspensas",
        TAVIREL_COLUNAS_RECEITA
        "INDAPURACAO, INDTPDEDUCAO, VLRDEDSUSP, CNPJENTIDPC, VLRPATROCFUNP, CPFDEP, VLRDEPENSUSP",
        kChaveReceita,
        {.captionConsulta = "Importação Detalhamento das Deduções Suspensas",
         .tituloCadastro = "Importação Detalhamento das Deduções Suspensas",
         .tituloConsulta = "Importação Detalhamento das Deduções Suspensas"}),
    Par("IMPXMLPAGAMENTOSPLANSAUDE", "TnRuvDMImpXMLPagamentosPlanSaude", "TnRuvDCImpXMLPagamentosPlanSaude",
        "Importação Informações Plano de saúde coletivo",
        TAVIREL_COLUNAS_LAUDO "CNPJOPER, REGANS, VLRSAUDETIT, CPFDEP, VLRSAUDEDEP", kChaveLaudo),
    Par("IMPXMLPAGAMENTOSREEMBMED", "TnRuvDMImpXMLPagamentosReembMed", "TnRuvDCImpXMLPagamentosReembMed",
        "Importação Reembolsos de despesas médicas",
        TAVIREL_COLUNAS_LAUDO "INDORGREEMB, CNPJOPER, REGANS, CPFBENEF", kChaveLaudo),
    Par("IMPXMLPAGAMENTOSDETREEMBTIT", "TnRuvDMImpXMLPagamentosDetReembTit", "TnRuvDCImpXMLPagamentosDetReembTit",
        "Importação Reembolsos Despesas Médicas", TAVIREL_COLUNAS_LAUDO "TPINSC, VLRREEMB, VLRREEMBANT", kChaveLaudo),
    Par("IMPXMLFECHAMENTO", "TnRuvDMImpXMLFechamento", "TnRuvDCImpXMLFechamento",
        "Importação Fechamento dos Eventos Periódicos",
        "CODIGOEMPRESA, IDEVENTO, PERAPUR, NRINSC, INDAPURACAO, INDGUIA, TPAMB, PROCEMI, VERPROC, TPINSC, EVTREMUN, "
        "EVTPGTOS, EVTCOMPROD, EVTCONTRATAVNP, EVTINFOCOMPLPER, INDEXCAPUR1250, TRANSDCTFWEB, NAOVALID, "
        "SEQIMPORTACAO, DTHORAPROCESSAMENTO",
        "CODIGOEMPRESA;IDEVENTO;PERAPUR;NRINSC", {.foraDaConsulta = "SEQIMPORTACAO, DTHORAPROCESSAMENTO"}),
};

// The staged leaves, alterations, examinations and contract histories: every
// column of the table, the editing module in the editing grid, the twin
// without the processing time.
constexpr TnParticularidadesVisao kEvento{.formaCadastro = TnFormaVisao::GradeCadastro,
                                          .foraDaConsulta = "DTHORAPROCESSAMENTO"};
// A table the importer writes without the processing time.
constexpr TnParticularidadesVisao kEventoSemHora{.formaCadastro = TnFormaVisao::GradeCadastro};

const TnVisaoImpXML kEventos[] = {
    Par("IMPXMLAFASTAMENTORELAC", "TnRuvDMImpXMLAfastamentoRelac", "TnRuvDCImpXMLAfastamentoRelac",
        "Importação Afastamento", {}, "CODIGOEMPRESA;IDEVENTO", kEvento),
    Par("IMPXMLALTCADASTRAL", "TnRuvDMImpXMLAltCadastral", "TnRuvDCImpXMLAltCadastral",
        "Importação Alteração Cadastral", {}, "CODIGOEMPRESA;CPFTRAB;DTALTERACAO", kEvento),
    Par("IMPXMLALTCADASTRALDEP", "TnRuvDMImpXMLAltCadastralDep", "TnRuvDCImpXMLAltCadastralDep",
        "Importação alteração cadastral dependente", {},
        "CODIGOEMPRESA;CPFTRAB;DTALTERACAO;TPDEP;NMDEP;DTNASCTO", kEventoSemHora),
    Par("IMPXMLEXAMES", "TnRuvDMImpXMLExames", "TnRuvDCImpXMLExames", "Importação Exames", {},
        "CODIGOEMPRESA;CPFTRAB;TPEXAMEOCUP;DTASO", kEvento),
    Par("IMPXMLEXAMESCOMPLEMENTARES", "TnRuvDMImpXMLExamesComplementares", "TnRuvDCImpXMLExamesComplementares",
        "Importação Exames Complementares", {}, "CODIGOEMPRESA;CPFTRAB;TPEXAMEOCUP;DTASO;DTEXM;PROCREALIZADO",
        kEventoSemHora),
    Par("IMPXMLHISTORICOCONTR", "TnRuvDMImpXMLHistoricoContr", "TnRuvDCImpXMLHistoricoContr", "Histórico", {},
        "CODIGOEMPRESA;SEQ",
        {.selecao = "CODIGOEMPRESA", .formaCadastro = TnFormaVisao::GradeCadastro,
         .foraDaConsulta = "DTHORAPROCESSAMENTO", .consultaSemSelecao = true}),
};
// clang-format on

#undef TAVIREL_COLUNAS_RECEITA
#undef TAVIREL_COLUNAS_LAUDO
#undef TAVIREL_COLUNAS_ITENS

bool EhConsulta(const TnVisaoImpXML& v, const TnClasseVisao& c) { return &c == &v.consulta; }

std::string SelecaoDaClasse(const TnVisaoImpXML& v, const TnClasseVisao& c) {
  return EhConsulta(v, c) && v.consultaSemSelecao ? std::string() : std::string(v.selecao);
}

// Registers one class of a view under its name: the twin creates the
// generic lookup module, the editing name the generic editing module.
class TnMetaClasseVisao : public TnMetaClasse {
 public:
  TnMetaClasseVisao(const TnVisaoImpXML& visao, const TnClasseVisao& classe)
      : TnMetaClasse(std::string(classe.nome), &classe.fatos), visao_(visao), classe_(classe) {}

  std::unique_ptr<TnDM> Criar() const override {
    if (EhConsulta(visao_, classe_)) return std::make_unique<TnRuvDCImpXMLVisao>();
    return std::make_unique<TnRuvDMImpXMLVisao>();
  }
  void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                        const TnModulos& rodando) const override {
    if (TnAction* a = AdicionarActionSoPorNome(lista, Nome(), *Fatos(), executar, rodando))
      a->SetVerificaSelecao(PegarVerificaSelecao());
  }
  std::string PegarVerificaSelecao() const override { return SelecaoDaClasse(visao_, classe_); }

 private:
  const TnVisaoImpXML& visao_;
  const TnClasseVisao& classe_;
};

TnMetaclassesRegistradas& Metaclasses() {
  static TnMetaclassesRegistradas lista;
  return lista;
}

const TnVisaoImpXML& VisaoDe(const TnDMClientDataSet& dm, const TnClasseVisao** qual) {
  const TnMetaClasse* meta = dm.MetaClasse();
  const TnVisaoImpXML* v = meta ? VisaoImpXMLDaClasse(meta->Nome(), qual) : nullptr;
  if (!v) throw ERegistroClasse("O módulo " + dm.Nome() + " não é de uma tabela de importação XML");
  return *v;
}

bool Contem(const std::vector<std::string>& lista, std::string_view nome) {
  return std::any_of(lista.begin(), lista.end(), [&](const std::string& c) { return IguaisSemCaixa(c, nome); });
}

// The rows are written by the table's own key, whatever the view's.
void GravarPelaChaveDaTabela(TnDMClientDataSet& dm) {
  const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(dm.TabelaPrincipal());
  if (!t) return;
  std::string chave;
  for (const std::string& c : t->chave) chave += (chave.empty() ? "" : ";") + c;
  dm.nProvider().ChavePrimaria = chave;
}

// A view that does not read a column the table requires (and fills by no
// default) cannot make a whole row: it takes none, rather than failing at
// the database with no field to name.
bool CompoeLinhaInteira(const TnVisaoImpXML& v) {
  const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(std::string(v.tabela));
  if (!t) return true;
  const std::vector<std::string> lidas = ColunasLidas(v, false);
  for (const TnColunaDef& c : t->colunas)
    if (c.obrigatorio && c.padrao.empty() && !Contem(lidas, c.nome)) return false;
  return true;
}

// A field the view reads only to write by the table's key stays hidden.
void EsconderColunasDeGravacao(TnDMClientDataSet& dm, const TnVisaoImpXML& v, bool consulta, TnField* campo) {
  const std::vector<std::string> colunas = ColunasDaVisao(v, consulta);
  TnClientDataSet& ds = dm.nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TnField& f = ds.Fields(i);
    if (campo && campo != &f) continue;
    if (!Contem(colunas, f.Nome())) dm.GetDefinicao(f.Nome()).SetVisible(false);
  }
}

}  // namespace

std::span<const TnVisaoImpXML> VisoesTabelasImpXML() { return kTabelas; }
std::span<const TnVisaoImpXML> VisoesEventosImpXML() { return kEventos; }

const TnVisaoImpXML* VisaoImpXMLDaClasse(std::string_view classe, const TnClasseVisao** qual) {
  for (std::span<const TnVisaoImpXML> lista : {VisoesTabelasImpXML(), VisoesEventosImpXML()})
    for (const TnVisaoImpXML& v : lista)
      for (const TnClasseVisao* c : {&v.cadastro, &v.consulta})
        if (!c->nome.empty() && IguaisSemCaixa(c->nome, classe)) {
          if (qual) *qual = c;
          return &v;
        }
  return nullptr;
}

std::vector<std::string> ColunasDaVisao(const TnVisaoImpXML& v, bool consulta) {
  std::vector<std::string> colunas = SepararLista(v.colunas, ',');
  if (colunas.empty())
    if (const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(std::string(v.tabela)))
      for (const TnColunaDef& c : t->colunas) colunas.push_back(c.nome);
  if (consulta) {
    const std::vector<std::string> fora = SepararLista(v.foraDaConsulta, ',');
    std::erase_if(colunas, [&](const std::string& c) { return Contem(fora, c); });
  }
  return colunas;
}

std::vector<std::string> ColunasLidas(const TnVisaoImpXML& v, bool consulta) {
  std::vector<std::string> colunas = ColunasDaVisao(v, consulta);
  if (const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(std::string(v.tabela)))
    for (const std::string& k : t->chave)
      if (!Contem(colunas, k)) colunas.push_back(k);
  return colunas;
}

std::string SelecaoDaVisao(const TnVisaoImpXML& v, bool consulta) {
  const std::vector<std::string> colunas = ColunasLidas(v, consulta);
  std::string sql = "SELECT ";
  for (std::size_t i = 0; i < colunas.size(); ++i) sql += (i ? ", T." : "T.") + colunas[i];
  sql += " FROM " + std::string(v.tabela) + " T ORDER BY ";
  const std::vector<std::string> chave = SepararLista(v.chave);
  for (std::size_t i = 0; i < chave.size(); ++i) sql += (i ? ", T." : "T.") + chave[i];
  return sql;
}

template <class Base, bool kConsulta>
const TnVisaoImpXML& TnClasseImpXMLVisao<Base, kConsulta>::Visao() const {
  return VisaoDe(*this, nullptr);
}

template <class Base, bool kConsulta>
std::string TnClasseImpXMLVisao<Base, kConsulta>::PegarVerificaSelecao() const {
  const TnClasseVisao* qual = nullptr;
  const TnVisaoImpXML& v = VisaoDe(*this, &qual);
  return SelecaoDaClasse(v, *qual);
}

template <class Base, bool kConsulta>
void TnClasseImpXMLVisao<Base, kConsulta>::DataModuleCreate() {
  Base::DataModuleCreate();
  GravarPelaChaveDaTabela(*this);
  if (!kConsulta && !CompoeLinhaInteira(Visao()))
    HabilitaDesabilitaActions(this->ActionsDataSet(), {TnDataSetAction::Insert}, false);
}

template <class Base, bool kConsulta>
void TnClasseImpXMLVisao<Base, kConsulta>::ConfigurarCampo(TnField* campo) {
  Base::ConfigurarCampo(campo);
  EsconderColunasDeGravacao(*this, Visao(), kConsulta, campo);
}

template class TnClasseImpXMLVisao<TnDMClientDataSet, false>;
template class TnClasseImpXMLVisao<TnDMConsulta, true>;

}  // namespace corvane

namespace nRuvImpXMLVisoes_U {
namespace {
using namespace corvane;

void RegistrarClasses() {
  for (std::span<const TnVisaoImpXML> lista : {VisoesTabelasImpXML(), VisoesEventosImpXML()})
    for (const TnVisaoImpXML& v : lista)
      for (const TnClasseVisao* c : {&v.cadastro, &v.consulta})
        if (!c->nome.empty()) Metaclasses().Registrar(std::make_unique<TnMetaClasseVisao>(v, *c));
}

void RemoverClasses() { Metaclasses().RemoverTodas(); }

const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarClasses, .aoFinalizar = RemoverClasses});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvImpXMLVisoes_U
