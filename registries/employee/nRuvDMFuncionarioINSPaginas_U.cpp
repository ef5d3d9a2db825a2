// The pages of the complete registration and the head fields pinned above
// them. The view FUNCIONARIO lists its columns in this same order, which is
// the order the form shows them in.
#include "nRuvDMFuncionarioINS_U.h"

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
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
  // The column must have the same name in the source table and in the registration, since this one
  // name is used for both lookups.
  const char* campo;
  const char* tabela;
};
// The source table is not evident from the page a field sits on: TEMPOPARCIAL is shown under the
// contract but takes its list from FUNCESCALA. ESOCIALSITUACAO takes the list of FUNCCONTRATO,
// where the contract registry hides the column.
constexpr TnListaDaOrigem kListasDasOrigens[] = {
    {"ESTADOCIVIL", "FUNCPESSOA"},     {"GRAUINSTR", "FUNCPESSOA"},        {"NACIONALIDADE", "FUNCPESSOA"},
    {"TIPOVISTO", "FUNCPESSOA"},       {"ESOCIALSITUACAO", "FUNCCONTRATO"}, {"TIPOVINCULO", "FUNCCONTRATO"},
    {"TEMPOPARCIAL", "FUNCESCALA"},    {"REGIMEJOR", "FUNCESCALA"},        {"TIPOJORNADA", "FUNCESCALA"},
    {"TIPOADMRAIS", "FUNCLOCAL"},      {"TIPOSALARIO", "FUNCSALARIO"},     {"MESTAXAASSISTENCIAL", "FUNCSINDICATO"},
    {"MESCONTRIBSIND", "FUNCSINDICATO"}};

// Copies the lists from the dictionary entries into this module's own definitions, so a value
// added to the source table's entry is offered here without a second list to maintain.
void TomarListasDasOrigens(TnDMClientDataSet& dm) {
  const auto dicionario = TnDicionario::Instancia();
  for (const TnListaDaOrigem& l : kListasDasOrigens) {
    const TnEntradaDef* origem = dicionario->EntradaDaColuna(l.tabela, l.campo);
    // The three tests run in this order for a reason: the entry may be null and must be checked
    // before its list is read, an empty list must not replace one the definition already has, and
    // GetDefinicao is called only for a column the module defines. A pair failing one of them is
    // skipped and the loop goes on.
    if (origem && !origem->nomesValores.Vazia() && dm.TemDefinicao(l.campo))
      dm.GetDefinicao(l.campo).SetNomesValores(origem->nomesValores);
  }
}

}  // namespace

void TnRuvDMFuncionarioINS::DistribuirPaginas() {
  // The fw:: prefix is needed because the member function has the same name: inside the class an
  // unqualified call would find the member and stop there.
  fw::DistribuirPaginas(*this, kPaginas);
  // Pins the fields of whichever page stands first in kPaginas, so moving another page to the top
  // changes what is pinned. The first page is also among those distributed above.
  FixarCampos(*this, kPaginas[0].campos);
  // Touches only value lists, leaving the pages and the pinned fields as the two calls above set
  // them.
  TomarListasDasOrigens(*this);
}

// A new row has had no single field changed yet, so the whole row is configured at once, after the
// base has done its own work on the insert.
void TnRuvDMFuncionarioINS::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  ConfigurarCampo(nullptr);
}

// Another row may need different fields enabled or required, so the whole configuration is applied
// again on each move.
void TnRuvDMFuncionarioINS::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  // Scrolling can also end on an empty dataset, for instance after its last row is deleted; there
  // is then no current row to configure from.
  if (!nClientDataSet().IsEmpty()) ConfigurarCampo(nullptr);
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSPaginas() { return {}; }

}  // namespace corvane
