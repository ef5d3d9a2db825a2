#include "nValidarFieldImportacaoKiv_U.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "corvane/frame/nEnumeracoes_U.h"
#include "nRuvRegrasMesContrSindicalAdmissao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nDataExperienciaFuncionario_U.h"

namespace corvane {

using namespace fw;

namespace {

using TnNomesCamposKiv = std::span<const std::string_view>;

constexpr std::string_view kKivTextoVazio[] = {"DESCRTIPOJORNADA", "NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS", "CLASSIFORGAN", "MAE"};

constexpr std::string_view kKivZeroNumerico[] = {
    "ANTECSAL", "COMPLSAL", "VALORSAL", "CODIGOSIND", "CODIGOCARGO", "CODIGOMUNICNASC", "CODIGOESTAB", "CODIGOESCALA",
    "TIPOJORNADA", "TEMPOPARCIAL", "CODIGOFUNCAO", "DATANASC", "DATAADM", "DATAINPERAQUIS", "PERCINSALUB",
    "PERCPERICUL", "DATAAPOSENT", "DATAADMORIG", "DATACADPIS", "DATACHEGADA", "DATACONVOCACAO", "DATADEM",
    "DATAOPCAOFGTS", "DATAPAGAMENTO", "DATAPGTORESCCOMPL", "DATAREGIST", "DATASITUACAO", "DATATRANSFEMP",
    "DATAVALIDADE", "DATAVALIDADEPROP", "CERTCIVILEMISSAO", "DTADMCED", "CERTCIVILFOLHA", "AGENTEINTEGRACAO",
    "CODIGOEMPCONTRATAAPRENDIZ", "CODIGOCONVOCACAO", "CODIGOIMPOSTO13", "CODIGOORGAOEMISSORCNH",
    "CODIGOORGAOEMISSORPASPORT", "CODIGOORGAOEMISSORRG", "CODIGOORGAOEMISSORRIC", "CODIGOORGAOEMISSORRNE",
    "CODIGOSUPERVISORESTAGIO", "CODIGOPROCESSOJUDADM", "NUMEROENDER", "NUMEROAGENCIA", "INSTITUICAOENSINO",
    "EMPCONTRATAPRENDIZ", "ESTADOBRASIL", "FICHAREG", "RICNUMERO", "PORTNATNUMERO", "EXPEDICAOCNH", "EXPEDICAORNE",
    "PASSAPEMISSAO", "PASSAPVALIDADE", "PORTNATDATA", "VALIDADEREGIST", "PRIMHABCNH", "RICDATAEXPED",
    "HORACONVOCACAO", "HORASITUACAO", "CONTAFGTS", "CODIGOBANCO", "CODIGOCATEG", "CODIGOCONSELHO", "CODIGOCURSOFORM",
    "CODIGOESCALAREFEICAO", "CODIGOESCVT", "CODIGOESTABIL", "CODIGOIMPOSTO", "CODIGOMUNIC", "CODIGOMUNICLOCAL",
    "CODIGOSIT", "CODIGOTIPOFATO", "CODIGOTIPOLOGRAD", "CODIGOTIPOLOGRADLOCAL", "BRPDHPPP", "CATEGORIG",
    "CATEGORIGCEDIDO", "CERTCIVILMUNIC", "DDDCELULAR", "DDDFONE", "FOLHALIVROREG", "FORMACALCULO", "GUTILCALCPROF",
    "GUTILFUNCAO", "GUTILREFEICAO", "GUTILVALETRANSP", "INDICATIVOLOCAL", "INDNUMEROIDENTFISCAL", "INFONUS",
    "LIVROREG", "MOTIVOCONTRAT", "NIVELESTAGIO", "RAMALFONE", "REGIMEPREV", "REGIMETRAB", "REGISTROINFORM",
    "RICMUNIC", "SINDDESCONTAMES", "STATUS", "SECAOTITELEIT", "STATUSFECHADO", "STATUSNOVO", "STATUSRECEBIDO",
    "TIPOALTERACAOESOCIAL", "TIPOINSCRSEFIP", "TIPOPIX", "TIPOVISTO", "TMPRESID", "TPINCLCONTR", "TPINSCR",
    "UTILCONTABILIZA", "VARIACAOIMPOSTO13", "VARIACAOIMPOSTO", "ZONATITELEIT", "VALIDRNE", "EXPEDCTPS", "EMISSRG",
    "VALIDCNH", "SITUACAO", "PERCADTO"};

constexpr std::string_view kKivZeroTexto[] = {
    "SIGLAESTADONASC", "SIGLAESTADO", "SIGLAESTADOLOCAL", "SIGLAESTADOMINREG", "ANTECIPDECIMOTERCEIROEFERIAS",
    "APELIDOFUNC", "AREAATUACAO", "BAIRRO", "BAIRROFUNC", "BOLSISTA", "CARTRESERV", "CARTRNE", "CASADOBR",
    "CATEGCARTRESERV", "CATEGCNH", "CEP", "CERTCIVILCARTORIO", "CERTCIVILLIVRO", "CERTCIVILTERMO", "CERTCIVILTIPO",
    "CHAPEIRA", "CHAVEPIX", "CHAVEPIXQRCODE", "CLAUSULAASSEGRESC", "CNHFUNC", "CNPJCEDNT", "CNPJENTQUAL",
    "CNPJORIGEM", "CNPJPRAT", "CODIGOATIVFEDERAL", "CODIGOPOSTAL", "CODIGOTABSAL", "COMPLEMENTO", "COMPLENDER",
    "COMPLRG", "DEFOBS", "DESCRSAL", "DIGITOCONTA", "EMITECARTAO", "EMITIRCARNE", "ENDERELETR", "ENDERFUNC",
    "FILHOSBR", "INDAPREND", "INDICATPRIMEMP", "INSSFOLHA", "INTEGRADOFUNCCONTRATO", "JSONIMPORTACOES", "JUSTCONTR",
    "JUSTPRORROG", "LOGRADFUNC", "LOGRADOURO", "MATRICCED", "MATRICORIG", "NATUREZAESTAGIO", "NOMESOCIAL", "NUMERO",
    "NUMEROAPOLICE", "NUMEROAPOLICEPROP", "NUMEROCARTAOVT", "NUMEROCNS", "NUMEROCONTA", "NUMEROINSCRINSS",
    "NUMEROPROCESSO", "NUMEROREGIST", "NUMERORG", "OBSERV", "ORGEMISRG", "PAI", "PARTICPAT", "PASSAPEMISSOR",
    "PASSAPNUMERO", "PERFILROVIREV", "PREVTERMAFASTVT", "RICORGAOEMISSOR", "RECEBSEGURODESEMPREGO", "TIPOCHAVEPIX",
    "UFCNH", "TITELEIT", "SIGLAESTADORG", "CERTCIVILSIGLAESTADO", "RICSIGLAESTADO", "PASSAPSIGLAESTADO", "DEFFISICA",
    "DEFVISUAL", "DEFAUDITIVA", "DEFINTELECTUAL", "DEFMENTAL", "DEFCOTA", "DEFREABILITADO", "SINDICALIZADO",
    "DESCMENSSIND", "DESCONTAREVSAL", "POSSUIALVARA", "DOCUMENTOSCOMPLETOS", "JAEXPOSTO", "UTILIZATRESSA",
    "RECEBE13SAL"};

constexpr std::string_view kKivUmNumerico[] = {"CODIGOMOTIVO", "TIPOCONTA",       "SEXO",     "ESTADOCIVIL",
                                 "TIPOADMRAIS",  "PERPGTO",         "MODOPGTO", "REGIMEJOR",
                                 "CODIGOTIPOCONTR", "INDICATADM",   "TIPOSALARIO", "TIPOADM"};
constexpr std::string_view kKivUmTexto[] = {"UTILIZACARTEIRADIGITAL", "OPTANTEFGTS", "DESCCUSTCONFED", "DESCTAXAASSIST"};

bool SoDigitosKiv(std::string_view texto, std::size_t maximo) {
  return !texto.empty() && texto.size() <= maximo &&
         std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool NomeEmKiv(TnNomesCamposKiv nomes, std::string_view nome) { return std::find(nomes.begin(), nomes.end(), nome) != nomes.end(); }

TnValor TextoKiv(const char* t) { return TnValor(std::string(t)); }

// "" for a null field, else its text.
std::string TextoCampoKiv(const TnField* campo) {
  if (!campo || campo->EhNulo()) return {};
  return campo->ComoString();
}

bool VazioKiv(const TnField* campo) { return !campo || campo->EhNulo() || EhNuloImportacaoKiv(campo->Valor()); }

// A date of the row's text ("dd/mm/aaaa"); nullopt when empty or unreadable.
std::optional<TnData> DataCampoKiv(const TnField* campo) {
  if (VazioKiv(campo)) return std::nullopt;
  if (campo->DataType() == TnTipoCampo::Date || campo->DataType() == TnTipoCampo::TimeStamp) return campo->ComoData();
  try {
    return ValorDigitado(ApararEspacos(campo->ComoString()), {TnTipoCampo::Date}).ComoData();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

TnDecimal DecimalCampoKiv(const TnField* campo) {
  if (VazioKiv(campo)) return TnDecimal();
  if (campo->DataType() == TnTipoCampo::FMTBCD) return campo->ComoDecimal();
  try {
    return ValorDigitado(ApararEspacos(campo->ComoString()), {TnTipoCampo::FMTBCD}).ComoDecimal();
  } catch (const std::exception&) {
    return TnDecimal();
  }
}

// The digits of a document number read as a number and laid into its
// eleven-digit mask ("0" when the text is not a number).
std::string DocumentoOnzeDigitosKiv(std::string_view texto) {
  std::string limpo;
  for (char c : ApararEspacos(texto))
    if (c != '.' && c != '-') limpo += c;
  if (!SoDigitosKiv(limpo, 11)) limpo.clear();
  return std::string(11 - limpo.size(), '0') + limpo;
}

}  // namespace

std::string ChaveCampoImportacaoKiv(const std::string& nome) {
  std::string chave = EmMaiusculas(ApararEspacos(nome));
  if (const std::size_t p = chave.find("NCLIENTDATASET"); p != std::string::npos) chave.erase(p, 14);
  std::erase(chave, '_');
  return chave;
}

bool EhNuloImportacaoKiv(const TnValor& valor) {
  return valor.Tipo() == TnTipoCampo::String && valor.ComoString() == "null";
}

std::unique_ptr<TValidarFieldImportacaoKiv> TValidarFieldImportacaoKiv::New(const TnField& campo) {
  return std::make_unique<TValidarFieldImportacaoKiv>(campo);
}

TValidarFieldImportacaoKiv& TValidarFieldImportacaoKiv::DataInfoCadastro(const TnClientDataSet& cadastro) {
  FDataCadastro = &cadastro;
  return *this;
}

const TnField* TValidarFieldImportacaoKiv::Irmao(const char* nome) const {
  return FDataCadastro ? FDataCadastro->FindField(nome) : nullptr;
}

TnValor TValidarFieldImportacaoKiv::PegarValor() {
  TnValor resultado = FField->Valor();
  FNomeCampo = EmMaiusculas(FField->Nome());
  if (resultado.EhNulo() || EhNuloImportacaoKiv(resultado)) {
    if (std::optional<TnValor> padrao = ValorPadrao()) resultado = *padrao;
  }
  // Whatever the document gave.
  if (FNomeCampo == "SALCARNE") return SalarioCarne();
  if (FNomeCampo == "CEPFUNC") return resultado.EhNulo() ? resultado : TnValor(FormatarCEP(resultado.ComoString()));
  if (FNomeCampo == "PISFUNC" && !resultado.EhNulo())
    return TnValor(FormatarConteudoMascara(DocumentoOnzeDigitosKiv(resultado.ComoString()), kMascaraPIS));
  if (FNomeCampo == "CPFFUNC" && !resultado.EhNulo())
    return TnValor(FormatarInscrFederal(tifCPF, DocumentoOnzeDigitosKiv(resultado.ComoString())));
  if (FNomeCampo == "NUMEROFONE" || FNomeCampo == "NUMEROCELULAR") return NumeroTelefone();
  return resultado;
}

std::optional<TnValor> TValidarFieldImportacaoKiv::ValorPadrao() const {
  const std::string& n = FNomeCampo;
  if (n == "LOCALCTBRATEIO") return TnValor(1);
  if (NomeEmKiv(kKivTextoVazio, n)) return TextoKiv("");
  if (NomeEmKiv(kKivZeroNumerico, n)) return TnValor(0);
  if (NomeEmKiv(kKivZeroTexto, n)) return TextoKiv("0");
  if (NomeEmKiv(kKivUmNumerico, n)) return TnValor(1);
  if (NomeEmKiv(kKivUmTexto, n)) return TextoKiv("1");
  if (n == "RECEBEADTO") return TnValor(3);
  if (n == "RACACOR") return TnValor(9);
  if (n == "NACIONALIDADE" || n == "TIPOADMCAGED") return TnValor(10);
  if (n == "AGENTENOCIVO") return TextoKiv("00");
  if (n == "CATEGORIA") return TextoKiv("01");
  if (n == "GRAUINSTR") return TextoKiv("07");
  if (n == "TIPOVINCULO") return TextoKiv("10");
  if (n == "CODIGOLOCALCTB") {
    const int contabiliza = InteiroDeTextoOuZero(ApararEspacos(PegarValorExternalVar("gContabiliza")));
    if (contabiliza != 1 && contabiliza != 2) return TnValor(0);
    return std::nullopt;
  }
  if (n == "DATACONTREXP1" || n == "DATACONTREXP2") return DataExperiencia();
  if (n == "DESCCONTRIBSIND") return TnValor(DescontaContribSindical());
  if (n == "DESCANOADMISSAO") return TnValor(DescontaAnoAdmissao());
  return std::nullopt;
}

TnValor TValidarFieldImportacaoKiv::DataExperiencia() const {
  const TnField* prorrogacao = Irmao("DIAPRORROGCONTREXP");
  const TnField* dias = Irmao("DIACONTREXP");
  const TnField* admissao = Irmao("DATAADM");
  if (!prorrogacao || !dias || !admissao) return TnValor(0);
  const auto inteiro = [](const TnField* f) {
    return VazioKiv(f) ? 0 : InteiroDeTextoOuZero(ApararEspacos(f->ComoString()));
  };
  const payroll::TnDataExperienciaFuncionario datas(inteiro(dias), inteiro(prorrogacao),
                                                    DataCampoKiv(admissao).value_or(TnData()));
  return TnValor(FNomeCampo == "DATACONTREXP1" ? datas.PegarDataExeperiencia1() : datas.PegarDataExeperiencia2());
}

namespace {

// The kind (TIPOCONTR) of the row's contract type; kInvalido for none.
TnTipoContrato TipoContratoKiv(const TnField* codigo) {
  const std::string texto(ApararEspacos(TextoCampoKiv(codigo)));
  const int tipo = SoDigitosKiv(texto, 9) ? std::stoi(texto) : -1;
  const TnValor kind = PegarValorCampo("TIPOCONTRATO", "TIPOCONTR", "CODIGOTIPOCONTR = :CODIGOTIPOCONTR",
                                       {{"CODIGOTIPOCONTR", TnValor(tipo)}});
  if (kind.EhNulo()) return TnTipoContratoEnum::kInvalido;
  return TnTipoContratoEnum::ValueToEnum(std::string(ApararEspacos(kind.ComoString())), -1);
}

}  // namespace

std::string TValidarFieldImportacaoKiv::DescontaContribSindical() const {
  const TnField* codigo = Irmao("CODIGOTIPOCONTR");
  if (!codigo) return "1";
  const TnTipoContrato tipo = TipoContratoKiv(codigo);
  return tipo == TnTipoContrato::tcDiretor || tipo == TnTipoContrato::tcDiretorAposentado ? "0" : "1";
}

std::string TValidarFieldImportacaoKiv::DescontaAnoAdmissao() const {
  const std::optional<TnData> admissao = DataCampoKiv(Irmao("DATAADM"));
  if (!admissao) return "0";
  auto regras = TnRuvRegrasDescontaSindical::New();
  regras->DataAdmissao(*admissao).DescAnoAdmissao(false).Aplicar();
  return regras->DescAnoAdmissaoSugerido() ? "1" : "0";
}

TnValor TValidarFieldImportacaoKiv::SalarioCarne() const {
  const TnField* estrutura = Irmao("CODIGOESTRUTSAL");
  const TnField* tipoContrato = Irmao("CODIGOTIPOCONTR");
  const TnField* salario = Irmao("VALORSAL");
  if (!estrutura || !tipoContrato || !salario) return TnValor(TnDecimal());
  const TnDecimal dado = DecimalCampoKiv(FField);
  if (dado > TnDecimal()) return TnValor(dado);
  const bool semEstrutura = InteiroDeTextoOuZero(ApararEspacos(VazioKiv(estrutura) ? "" : estrutura->ComoString())) == 0;
  // A contract without type is read as the contract type of code 1.
  TnTipoContrato tipo = TnTipoContratoEnum::kInvalido;
  if (VazioKiv(tipoContrato)) {
    const TnValor kind = PegarValorCampo("TIPOCONTRATO", "TIPOCONTR", "CODIGOTIPOCONTR = 1");
    if (!kind.EhNulo()) tipo = TnTipoContratoEnum::ValueToEnum(std::string(ApararEspacos(kind.ComoString())), -1);
  } else {
    tipo = TipoContratoKiv(tipoContrato);
  }
  const bool comCarne = tipo == TnTipoContrato::tcDiretor || tipo == TnTipoContrato::tcDomestico ||
                        tipo == TnTipoContrato::tcCooperativado || tipo == TnTipoContrato::tcCongrua;
  if (semEstrutura && comCarne) return TnValor(DecimalCampoKiv(salario));
  return TnValor(TnDecimal());
}

TnValor TValidarFieldImportacaoKiv::NumeroTelefone() const {
  if (VazioKiv(FField)) return TnValor(0);
  const TnValor valor = FField->Valor();
  const std::string texto(ApararEspacos(valor.ComoString()));
  if (!SoDigitosKiv(texto, 18)) return TnValor(0);
  const long long n = std::stoll(texto);
  if (n > 2147483647LL) return valor;
  return TnValor(static_cast<std::int32_t>(n));
}

std::string TValidarFieldImportacaoKiv::ToJson() const {
  nlohmann::json j = {{"FField", FField ? FField->Nome() : std::string()},
                      {"FNomeCampo", FNomeCampo},
                      {"FDataCadastro", FDataCadastro ? FDataCadastro->FieldCount() : 0}};
  return j.dump();
}

}  // namespace corvane
