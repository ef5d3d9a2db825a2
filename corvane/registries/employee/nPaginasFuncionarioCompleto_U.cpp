// The pages of the complete registration and the head fields pinned above
// them. The view FUNCIONARIO lists its columns in this same order, which is
// the order the form shows them in.
#include "nPaginasFuncionarioCompleto_U.h"

#include "nRuvDMFuncionarioINS_U.h"

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/modules/nPaginasCampos_U.h"

namespace corvane {

using namespace fw;

namespace {

// The first page is the head: who the worker is, pinned above the others.
const TnPaginaCampos kPaginas[] = {
    {"Identificação",
     {"CODIGOFUNCCONTR", "CODIGOFUNCPESSOA", "NOMEFUNCGRAVA", "CPFFUNC", "DATAADM", "DATANASC", "PISFUNC",
      "DATACADPIS"}},
    {"Dados Pessoais",
     {"NOMESOCIAL", "APELIDOFUNC", "FOTOFUNC", "SEXO", "RACACOR", "ESTADOCIVIL", "GRAUINSTR", "SIGLAESTADONASC",
      "CODIGOMUNICNASC", "NACIONALIDADE", "PAISORIGEM", "PAI", "MAE", "OBSERV"}},
    {"Endereço e Contato",
     {"CEPFUNC", "CODIGOTIPOLOGRAD", "ENDERFUNC", "NUMEROENDER", "COMPLENDER", "BAIRROFUNC", "SIGLAESTADO",
      "CODIGOMUNIC", "CODIGOPOSTAL", "DDDFONE", "NUMEROFONE", "RAMALFONE", "DDDCELULAR", "NUMEROCELULAR",
      "ENDERELETR"}},
    {"Deficiência",
     {"DEFFISICA", "DEFVISUAL", "DEFAUDITIVA", "DEFINTELECTUAL", "DEFMENTAL", "DEFREABILITADO", "DEFCOTA", "DEFOBS",
      "BRPDHPPP"}},
    {"Estrangeiro",
     {"DATANATURAL", "TMPRESID", "TIPOVISTO", "DATACHEGADA", "CASADOBR", "FILHOSBR", "CARTRNE", "EXPEDICAORNE",
      "CODIGOORGAOEMISSORRNE", "VALIDRNE", "PORTNATNUMERO", "PORTNATDATA"}},
    {"Documentos",
     {"NUMERORG", "COMPLRG", "CODIGOORGAOEMISSORRG", "SIGLAESTADORG", "EMISSRG", "TITELEIT", "ZONATITELEIT",
      "SECAOTITELEIT", "CNHFUNC", "CATEGCNH", "EXPEDICAOCNH", "CODIGOORGAOEMISSORCNH", "VALIDCNH", "UFCNH",
      "PRIMHABCNH", "CARTRESERV", "CATEGCARTRESERV", "CODIGOCONSELHO", "NUMEROREGIST", "DATAREGIST", "VALIDADEREGIST",
      "NUMEROCNS", "CERTCIVILTIPO", "CERTCIVILEMISSAO", "CERTCIVILTERMO", "CERTCIVILLIVRO", "CERTCIVILFOLHA",
      "CERTCIVILCARTORIO", "CERTCIVILSIGLAESTADO", "CERTCIVILMUNIC", "PASSAPNUMERO", "CODIGOORGAOEMISSORPASPORT",
      "PASSAPEMISSAO", "PASSAPVALIDADE", "PASSAPPAISEMISSAO", "PASSAPSIGLAESTADO", "RICNUMERO",
      "CODIGOORGAOEMISSORRIC", "RICSIGLAESTADO", "RICMUNIC", "RICDATAEXPED"}},
    {"Contrato",
     {"CODIGOEMPRESA", "CODIGOTIPOCONTR", "CODIGOSIT", "TIPOVINCULO", "CATEGORIA", "CATEGESOCIAL", "CODIGOCATEG",
      "OPTANTEFGTS", "DATAOPCAOFGTS", "CONTAFGTS", "DATAAPOSENT", "DIACONTREXP", "DATACONTREXP1", "DIAPRORROGCONTREXP",
      "DATACONTREXP2", "JUSTPRORROG", "CODIGOTIPOFATO", "CLAUSULAASSEGRESC", "ANTECIPDECIMOTERCEIROEFERIAS",
      "TEMPOPARCIAL", "DATATRANSFEMP", "LIVROREG", "FOLHALIVROREG", "DATAHORACADAST", "CHAPEIRA", "EMITECARTAO",
      "PARTICPAT", "UTILIZATRESSA", "PERFILVESPINO", "DOCUMENTOSCOMPLETOS", "RECEBSEGURODESEMPREGO", "POSSUIALVARA",
      "CODIGOPROCESSOJUDADM"}},
    {"Pagamento",
     {"FORMACALCULO", "PERPGTO", "RECEBEADTO", "PERCADTO", "RECEBE13SAL", "MODOPGTO", "TIPOCONTA", "CODIGOBANCO",
      "NUMEROAGENCIA", "NUMEROCONTA", "DIGITOCONTA"}},
    {"GPS Individual",
     {"NUMEROINSCRINSS", "TIPOINSCRSEFIP", "EMITIRCARNE", "CODIGOIMPOSTO", "VARIACAOIMPOSTO", "CODIGOIMPOSTO13",
      "VARIACAOIMPOSTO13", "INSSFOLHA"}},
    {"eSocial",
     {"MATRICULAESOCIAL", "ESOCIALSITUACAO", "INDICATPRIMEMP", "REGIMEPREV", "REGIMETRAB", "CADASTRATREICAP",
      "INDNUMEROIDENTFISCAL", "NUMEROIDENTFISCAL"}},
    {"Informação de Dirigente Sindical",
     {"CATEGORIG", "TPINSCR", "CNPJORIGEM", "DATAADMORIG", "MATRICORIG"}},
    {"Informação de Trabalhadores Cedidos",
     {"CATEGORIGCEDIDO", "CNPJCEDNT", "MATRICCED", "DTADMCED", "INFONUS"}},
    {"Informação Sobre Estágio",
     {"NATUREZAESTAGIO", "NIVELESTAGIO", "AREAATUACAO", "INSTITUICAOENSINO", "AGENTEINTEGRACAO",
      "CODIGOSUPERVISORESTAGIO"}},
    {"Aprendiz",
     {"EMPCONTRATAPRENDIZ", "CODIGOCURSOFORM", "CODIGOEMPCONTRATAAPRENDIZ"}},
    {"Trabalho Temporário",
     {"MOTIVOCONTRAT", "JUSTCONTR", "TPINCLCONTR", "CODIGOFUNCCONTRSUBST"}},
    {"Cargo",
     {"CODIGOCARGO", "CODIGOFUNCAO", "CODIGOATIVFEDERAL"}},
    {"Local de Trabalho",
     {"CODIGOESTAB", "CLASSIFORGAN", "TIPOADM", "INDICATADM", "NUMEROPROCESSO", "TIPOADMRAIS", "TIPOADMCAGED",
      "FICHAREG"}},
    {"Escala",
     {"CODIGOESCALA", "REGIMEJOR", "TIPOJORNADA", "DESCRTIPOJORNADA"}},
    {"Salário",
     {"CODIGOTABSAL", "TIPOSALARIO", "VALORSAL", "COMPLSAL", "ANTECSAL", "SALCARNE", "DESCRSAL"}},
    {"Sindicato",
     {"CODIGOSIND", "SINDICALIZADO", "DESCMENSSIND", "DESCCUSTCONFED", "DESCTAXAASSIST", "MESTAXAASSISTENCIAL",
      "DESCONTAREVSAL", "DESCCONTRIBSIND", "DESCANOADMISSAO", "MESCONTRIBSIND"}},
    {"Seguro",
     {"CODIGOSEGURO", "NUMEROAPOLICE", "DATAVALIDADE", "CODIGOSEGUROPROP", "NUMEROAPOLICEPROP", "DATAVALIDADEPROP"}},
    {"Vale Transporte e Refeição",
     {"CODIGOESCVT", "NUMEROCARTAOVT", "PREVTERMAFASTVT", "CODIGOESCALAREFEICAO"}},
    {"Carteira de Trabalho",
     {"UTILIZACARTEIRADIGITAL", "NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS", "EXPEDCTPS"}},
    {"Contabilização",
     {"CODIGOLOCALCTB", "LOCALCTBRATEIO"}},
    {"Estabilidade e Qualificação",
     {"CODIGOESTABIL", "CODIGOQUALIF"}},
    {"Adicionais",
     {"PERCINSALUB", "PERCPERICUL", "AGENTENOCIVO", "JAEXPOSTO"}},
    {"Período Aquisitivo",
     {"DATAINPERAQUIS"}},
    {"Pix",
     {"TIPOPIX", "TIPOCHAVEPIX", "CHAVEPIX", "CHAVEPIXQRCODE"}},
    {"Convocação Intermitente",
     {"CODIGOCONVOCACAO", "DATACONVOCACAO", "HORACONVOCACAO", "DATAPAGAMENTO", "SITUACAO", "DATASITUACAO",
      "HORASITUACAO", "STATUS", "INDICATIVOLOCAL", "CODIGOTIPOLOGRADLOCAL", "LOGRADOURO", "NUMERO", "COMPLEMENTO",
      "BAIRRO", "CEP", "SIGLAESTADOLOCAL", "CODIGOMUNICLOCAL"}},
};

// Columns whose value list is the one of the table they are read from: the
// registration offers what the registry of that table offers.
struct TnListaDaOrigem {
  const char* campo;
  const char* tabela;
};
constexpr TnListaDaOrigem kListasDasOrigens[] = {
    {"ESTADOCIVIL", "FUNCPESSOA"},     {"GRAUINSTR", "FUNCPESSOA"},        {"NACIONALIDADE", "FUNCPESSOA"},
    {"TIPOVISTO", "FUNCPESSOA"},       {"ESOCIALSITUACAO", "FUNCCONTRATO"}, {"TIPOVINCULO", "FUNCCONTRATO"},
    {"TEMPOPARCIAL", "FUNCESCALA"},    {"REGIMEJOR", "FUNCESCALA"},        {"TIPOJORNADA", "FUNCESCALA"},
    {"TIPOADMRAIS", "FUNCLOCAL"},      {"TIPOSALARIO", "FUNCSALARIO"},     {"MESTAXAASSISTENCIAL", "FUNCSINDICATO"},
    {"MESCONTRIBSIND", "FUNCSINDICATO"}};

void TomarListasDasOrigens(TnDMClientDataSet& dm) {
  const auto dicionario = TnDicionario::Instancia();
  for (const TnListaDaOrigem& l : kListasDasOrigens) {
    const TnEntradaDef* origem = dicionario->EntradaDaColuna(l.tabela, l.campo);
    if (origem && !origem->nomesValores.Vazia() && dm.TemDefinicao(l.campo))
      dm.GetDefinicao(l.campo).SetNomesValores(origem->nomesValores);
  }
}

constexpr const char* kMsgNenhumaFilialConfigurada = "Nenhuma Filial Configurada para esta Empresa! Favor Configurar!";
constexpr const char* kMsgNenhumOrganogramaAnalitico =
    "Nenhum Organograma do Tipo Analítico configurado! Favor Configurar!";

constexpr const char* kSQLCfgEstabRuvEmpresa = "FuncionarioINSCfgEstabRuv01";
constexpr const char* kTextoCfgEstabRuvEmpresa =
    "SELECT CODIGOEMPRESA, CODIGOESTAB FROM CFGESTABRUV WHERE CODIGOEMPRESA = :CODIGOEMPRESA";
// Workers are placed in analytic units only (TIPOCONTA 2).
constexpr const char* kSQLOrganogramaAnalitico = "FuncionarioINSOrganograma01";
constexpr const char* kTextoOrganogramaAnalitico =
    "SELECT CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "TIPOCONTA = 2";

// A new worker's values where nothing gave the field one, in this order.
struct TnPadraoNovaLinha {
  const char* campo;
  TnValor valor;
};
const TnPadraoNovaLinha kPadroesNovaLinha[] = {
    {"TIPOADMRAIS", 1},        {"TIPOADMCAGED", std::string("10")}, {"OPTANTEFGTS", std::string("1")},
    {"SEXO", 1},               {"RACACOR", 9},                      {"ESTADOCIVIL", 1},
    {"DEFFISICA", std::string("0")}, {"DEFVISUAL", std::string("0")}, {"DEFAUDITIVA", std::string("0")},
    {"DEFINTELECTUAL", std::string("0")}, {"DEFMENTAL", std::string("0")}, {"DEFREABILITADO", std::string("0")},
    {"GRAUINSTR", 7},          {"NACIONALIDADE", 10},               {"TIPOVINCULO", std::string("10")},
    {"CATEGORIA", std::string("01")}, {"RECEBEADTO", 3},          {"PERPGTO", 1},
    {"FORMACALCULO", 1},       {"MODOPGTO", 1},                     {"CODIGOSIT", 1},
    {"LOCALCTBRATEIO", 2},     {"DESCCUSTCONFED", std::string("1")}, {"DESCTAXAASSIST", std::string("1")},
    {"MESCONTRIBSIND", 3},     {"CODIGOMOTIVO", 1},                 {"RECEBSEGURODESEMPREGO", std::string("0")},
    {"CODIGOSEGURO", 0},       {"CODIGOSEGUROPROP", 0}};

// What every new admission says, whatever the field held: an ordinary
// admission of a first job under the general regimes, an employee (101)
// exposed to no harmful agent, without documents checked yet nor a
// substituted worker or lawsuit.
const TnPadraoNovaLinha kValoresNovaLinha[] = {
    {"DOCUMENTOSCOMPLETOS", std::string("0")}, {"AGENTENOCIVO", std::string("00")},
    {"INDICATADM", std::string("1")},
    {"INDICATPRIMEMP", std::string("1")},      {"REGIMETRAB", std::string("1")},
    {"REGIMEPREV", std::string("1")},          {"REGIMEJOR", std::string("1")},
    {"CATEGESOCIAL", 101}};
constexpr const char* kLimposNovaLinha[] = {"CODIGOPROCESSOJUDADM", "CODIGOEMPRESASUBST", "CODIGOFUNCCONTRSUBST"};

// Typed on a new worker; an existing contract changes them through its
// histories. The salary amounts and table, the acquisition period, the
// carnet salary and the accounting location are the field configuration's
// (company and contract-type switches).
constexpr const char* kCamposInclusao[] = {
    "CODIGOCARGO", "CODIGOMOTIVO", "CODIGOESCALA", "CODIGOESTABIL", "CODIGOQUALIF", "AGENTENOCIVO", "PERCINSALUB",
    "PERCPERICUL", "CODIGOESTAB",  "CLASSIFORGAN", "TIPOADMRAIS",   "TIPOADMCAGED", "TIPOADM",      "INDICATADM",
    "PAI",         "MAE"};

bool Existe(const TnClientDataSet& ds, const char* nome) { return ds.FindField(nome) != nullptr; }

void Definir(TnField& f, const TnValor& valor) {
  const TnValor convertido = valor.Converter(f.Tipo());
  if (f.EhNulo() || !(f.Valor() == convertido)) f.DefinirValor(convertido);
}

// A global parameter's whole number, when it holds one.
std::optional<int> NumeroDoParametro(std::string_view nome) {
  const std::string texto(ApararEspacos(PegarValorExternalVar(nome)));
  if (texto.empty() || texto.find_first_not_of("0123456789") != std::string::npos || texto.size() > 9) return {};
  return std::stoi(texto);
}

}  // namespace

void TnPaginasFuncionarioCompleto::DistribuirPaginas() {
  fw::DistribuirPaginas(dm_, kPaginas);
  FixarCampos(dm_, kPaginas[0].campos);
  TomarListasDasOrigens(dm_);
}

// ---------------------------------------------------------------- dataset events

void TnPaginasFuncionarioCompleto::AntesDeInserir() {
  RestaurarSQL();
  dm_.Estado().codigoFuncContrImport = -1;
  dm_.Estado().excluiuContratoPreliminar = false;
  dm_.Estado().exclusaoPreliminar.reset();
  dm_.Estado().cpfContratoPreliminar.clear();
  if (dm_.AbertoPelaIntegracaoCadastros()) dm_.Campos().ProtegerChaveContrato(false);
}

void TnPaginasFuncionarioCompleto::DepoisDeInserir() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (dm_.Estado().codigoEmpresa > 0) Definir(ds.FieldByName("CODIGOEMPRESA"), dm_.Estado().codigoEmpresa);
  // A screen that keeps its dm_.rows (web, external edit, no form) was checked
  // when its first row came.
  if (ds.IsEmpty()) ChecarConfiguracaoEmpresa();
  PreencherPadroesNovaLinha();
  dm_.ConfigurarCampo(nullptr);
  HabilitarCamposInclusao();
}

// Without an establishment configured for payroll, or an analytic unit of
// the organisation chart, no worker can be placed: the insert is refused.
void TnPaginasFuncionarioCompleto::ChecarConfiguracaoEmpresa() {
  const int empresa = dm_.Reacoes().EmpresaDaLinha();
  const char* falta = nullptr;
  if (ExecutarSQL(kSQLCfgEstabRuvEmpresa, {{"CODIGOEMPRESA", empresa}}, 1)->IsEmpty())
    falta = kMsgNenhumaFilialConfigurada;
  else if (ExecutarSQL(kSQLOrganogramaAnalitico, {{"CODIGOEMPRESA", empresa}}, 1)->IsEmpty())
    falta = kMsgNenhumOrganogramaAnalitico;
  if (!falta) return;
  dm_.nClientDataSet().Cancel();
  throw std::runtime_error(falta);
}

// The defaults are the row's own values, not a person's typing: the whole
// row is configured once they are in.
void TnPaginasFuncionarioCompleto::PreencherPadroesNovaLinha() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnReacoesSuspensas padroes(dm_);
  for (const TnPadraoNovaLinha& p : kPadroesNovaLinha) {
    TnField& f = ds.FieldByName(p.campo);
    if (f.EhNulo()) Definir(f, p.valor);
  }
  TnField& cadastro = ds.FieldByName("DATAHORACADAST");
  if (cadastro.EhNulo()) cadastro.DefinirValor(TnDataHora::Agora());
  // The company's salary structure, where it pays by salary tables.
  const std::optional<int> estrutura = NumeroDoParametro("gCodigoEstrutSal");
  TnField& estruturaSal = ds.FieldByName("CODIGOESTRUTSAL");
  if (estrutura && PegarValorExternalVar("gUtilEstrutSal") == "1" && estruturaSal.EhNulo())
    Definir(estruturaSal, *estrutura);
  if (!ds.FieldByName("DATACONVOCACAO").EhNulo()) dm_.Reacoes().MarcarHoraSeVazia("HORACONVOCACAO");
  if (!ds.FieldByName("DATASITUACAO").EhNulo()) dm_.Reacoes().MarcarHoraSeVazia("HORASITUACAO");
  for (const TnPadraoNovaLinha& p : kValoresNovaLinha) Definir(ds.FieldByName(p.campo), p.valor);
  for (const char* nome : kLimposNovaLinha)
    if (!ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).Clear();
}

void TnPaginasFuncionarioCompleto::HabilitarCamposInclusao() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  for (const char* nome : kCamposInclusao)
    if (Existe(ds, nome)) dm_.EdEnabledField(nome, true);
  // The eSocial layer keeps the registration's situation.
  dm_.EdEnabledField("ESOCIALSITUACAO", false);
  // As the form has it: the company that does not use functions says so.
  dm_.EdEnabledField("CODIGOFUNCAO", PegarValorExternalVar("gUtilFuncao") != "0");
}

// A cancel on a screen that keeps no row leaves nothing of the contract it
// held; one that keeps its rows still shows that contract, which stays the
// contract being edited.
void TnPaginasFuncionarioCompleto::DepoisDeCancelar() {
  RestaurarSQL();
  if (!dm_.nClientDataSet().IsEmpty()) return;
  dm_.Estado().emEdicao = false;
  dm_.Estado().emEdicaoExterno = false;
  dm_.Estado().codigoFuncPessoa = 0;
}

void TnPaginasFuncionarioCompleto::DepoisDePostar() {
  if (dm_.AbertoPelaIntegracaoCadastros()) dm_.Campos().ProtegerChaveContrato(true);
}

void TnPaginasFuncionarioCompleto::RestaurarSQL() {
  if (EhHttp() || EhHttpExe() || dm_.Estado().emEdicaoExterno || dm_.SemForm()) return;
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (ds.State() == TnDataSetState::dsBrowse && !ds.IsEmpty() && ds.ChangeCount() == 0) ds.EmptyDataSet();
}

void TnPaginasFuncionarioCompleto::DepoisDeRolar() {
  if (!dm_.nClientDataSet().IsEmpty()) dm_.ConfigurarCampo(nullptr);
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSPaginas() {
  return {{kSQLCfgEstabRuvEmpresa, kTextoCfgEstabRuvEmpresa}, {kSQLOrganogramaAnalitico, kTextoOrganogramaAnalitico}};
}

}  // namespace corvane
