#include "nEscritoresTrabalhador_U.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>

#include "nChavesTransacao_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "nEscritoresTabelas_U.h"
#include "nParentescoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The layout's unit of the fixed salary from FUNCSALARIO / FUNCCONTRATOPRE
// TIPOSALARIO: 1 monthly and 7 a monthly grant go by month, 2 commission is
// only variable, 3 a class and 5 an hour by hour, 4 by day, 6 by task.
int UnidadeSalario(int tipoSalario) {
  switch (tipoSalario) {
    case 1:
    case 7: return 5;
    case 2: return 7;
    case 3:
    case 5: return 1;
    case 4: return 2;
    case 6: return 6;
  }
  return 0;
}

using TnNo = TnDocumentoXMLEvento::TnNo;

// The layout's country code (Tabela 06) of Brazil.
constexpr int kPaisBrasil = 105;
// The state an address abroad is kept under.
constexpr const char* kEstadoExterior = "EX";
// From this admission date on, an immigrant's time of residence is asked.
const TnData kInicioTempoResidencia = TnData::DeAnoMesDia(2021, 7, 19);
// From this admission date on, the preliminary record of an employee carries
// the registration and CTPS data.
const TnData kInicioRegistroCTPS = TnData::DeAnoMesDia(2026, 1, 2);

[[noreturn]] void FalharEscritoresTrabalhador(const TnPedidoEvento& p, const std::string& motivo) {
  throw EnGeracaoXML("Empresa " + std::to_string(p.codigoEmpresa) + ", evento " + p.evento + ": " + motivo + ".");
}

// The worker's events are sent as inclusions; their exclusion is an S-3000.
void ExigirInclusao(const TnPedidoEvento& p) {
  if (p.operacao == kOperacaoExclusao)
    FalharEscritoresTrabalhador(p, "a exclusão do evento é feita pelo S-3000, não por um novo " + p.evento);
}

std::string AparadoEscritoresTrabalhador(const TnClientDataSet& ds, std::string_view campo) {
  return std::string(ApararEspacos(ds.FieldByName(campo).ComoString()));
}

int InteiroEscritoresTrabalhador(const TnClientDataSet& ds, std::string_view campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : f.ComoInteger();
}

bool Sim(const TnClientDataSet& ds, std::string_view campo) { return AparadoEscritoresTrabalhador(ds, campo) == "1"; }

const char* SimNaoEscritoresTrabalhador(bool valor) { return valor ? "S" : "N"; }

std::string Data(const TnData& d) { return d.ParaTextoISO(); }

std::string TresDigitos(int valor) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%03d", valor);
  return texto;
}

std::string DoisDigitosEscritoresTrabalhador(int valor) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d", valor);
  return texto;
}

// A CNPJ as the layout takes it: letters and digits, the letters in upper
// case (the alphanumeric CNPJ keeps letters in its first twelve places).
std::string CNPJ(std::string_view texto) {
  std::string cnpj;
  for (char c : texto) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) cnpj += c;
  }
  return cnpj;
}

// A CPF of eleven digits; empty for none (the registries keep
// "000.000.000-00" for a person without one).
std::string CPF(std::string_view texto) {
  const std::string cpf = SoDigitos(texto);
  return cpf.find_first_not_of('0') == std::string::npos ? std::string() : cpf;
}

std::string CPFObrigatorio(const TnPedidoEvento& p, const TnClientDataSet& ds, const char* tabela, const char* campo) {
  const std::string cpf = CPF(ds.FieldByName(campo).ComoString());
  if (cpf.size() != 11) FalharCampo(p, tabela, campo, "não informado ou inválido");
  return cpf;
}

}  // namespace

namespace {

// ---------------------------------------------------------------- mappings

// FUNCPESSOA.SEXO 1 Masculino, 2 Feminino (DEPENDENTE.SEXO alike).
std::string Sexo(const TnPedidoEvento& p, const TnClientDataSet& ds, const char* tabela) {
  switch (InteiroEscritoresTrabalhador(ds, "SEXO")) {
    case 1: return "M";
    case 2: return "F";
  }
  FalharCampo(p, tabela, "SEXO", "não informado ou desconhecido");
}

// RACACOR is kept in the RAIS codes (1 Indígena, 2 Branca, 4 Preta,
// 6 Amarela, 8 Parda, 9 Não Informado); the layout numbers them 1 Branca,
// 2 Preta, 3 Parda, 4 Amarela, 5 Indígena and no longer takes "not informed".
std::string RacaCor(const TnPedidoEvento& p, const TnClientDataSet& ds) {
  switch (InteiroEscritoresTrabalhador(ds, "RACACOR")) {
    case 2: return "1";
    case 4: return "2";
    case 8: return "3";
    case 6: return "4";
    case 1: return "5";
  }
  FalharCampo(p, "FUNCPESSOA", "RACACOR", "não informado (o leiaute não aceita raça/cor não informada)");
}

// ESTADOCIVIL (the dictionary's entry) to the layout's 1 Solteiro, 2 Casado,
// 3 Divorciado, 4 Separado, 5 Viúvo. The marriage regimes are married; a
// judicial separation is kept with the divorce and goes as divorced. Not
// informed, a common-law union and "others" have no code: estCiv is left out.
std::string EstadoCivil(const TnClientDataSet& ds) {
  switch (InteiroEscritoresTrabalhador(ds, "ESTADOCIVIL")) {
    case 1: return "1";
    case 2:
    case 7:
    case 8:
    case 9: return "2";
    case 3: return "3";
    case 4: return "5";
  }
  return {};
}

// GRAUINSTR keeps the layout's own codes 1 to 12, plus 10 "Especialização"
// (a postgraduate course: the layout's 10) and 13 "Ph. D." (a doctorate, 12).
std::string GrauInstrucao(const TnPedidoEvento& p, const TnClientDataSet& ds) {
  const int grau = InteiroEscritoresTrabalhador(ds, "GRAUINSTR");
  if (grau >= 1 && grau <= 12) return DoisDigitosEscritoresTrabalhador(grau);
  if (grau == 13) return "12";
  FalharCampo(p, "FUNCPESSOA", "GRAUINSTR", "não informado");
}

// A country of FUNCPESSOA.PAISORIGEM in the layout's code: the registry keeps
// the four-digit code of the Central Bank's table (Brazil 1058), whose first
// three digits are the layout's (105); a three-digit value is taken as it is.
std::optional<int> PaisDoCodigo(int codigo) {
  if (codigo <= 0) return std::nullopt;
  return codigo >= 1000 ? codigo / 10 : codigo;
}

// The country of a nationality of FUNCPESSOA.NACIONALIDADE (the RAIS codes):
// Brazilians (10 born here, 15 born abroad, 20 naturalised) are of Brazil; a
// grouped nationality ("other Latin Americans", ...) names no country.
std::optional<int> PaisDaNacionalidade(int nacionalidade) {
  struct TnPar {
    int nacionalidade, pais;
  };
  static constexpr TnPar kPaises[] = {
      {10, 105}, {15, 105}, {20, 105}, {21, 63},  {22, 97},  {23, 158}, {24, 586}, {25, 845}, {26, 850},
      {27, 169}, {28, 589}, {29, 239}, {30, 23},  {31, 87},  {32, 628}, {34, 149}, {35, 245}, {36, 249},
      {37, 275}, {38, 767}, {39, 386}, {40, 341}, {41, 399}, {42, 160}, {43, 190}, {44, 676}, {45, 607},
      {46, 576}, {47, 361}, {60, 40},  {62, 756}};
  for (const TnPar& par : kPaises)
    if (par.nacionalidade == nacionalidade) return par.pais;
  return std::nullopt;
}

// paisNac: the nationality's country, else (a grouped nationality) the
// country of origin.
int PaisNacionalidade(const TnPedidoEvento& p, const TnClientDataSet& ds) {
  if (auto pais = PaisDaNacionalidade(InteiroEscritoresTrabalhador(ds, "NACIONALIDADE"))) return *pais;
  if (auto pais = PaisDoCodigo(InteiroEscritoresTrabalhador(ds, "PAISORIGEM"))) return *pais;
  FalharCampo(p, "FUNCPESSOA", "PAISORIGEM",
              "não informado para a nacionalidade " + std::to_string(InteiroEscritoresTrabalhador(ds, "NACIONALIDADE")) +
                  ", que não identifica o país");
}

// paisNascto: Brazil for a Brazilian born here; the country of origin when
// kept; a foreigner without it is taken as born in the country of their
// nationality. A Brazilian born abroad or naturalised needs the country.
int PaisNascimento(const TnPedidoEvento& p, const TnClientDataSet& ds, int paisNac) {
  const int nacionalidade = InteiroEscritoresTrabalhador(ds, "NACIONALIDADE");
  if (nacionalidade == 10) return kPaisBrasil;
  if (auto pais = PaisDoCodigo(InteiroEscritoresTrabalhador(ds, "PAISORIGEM"))) return *pais;
  if (nacionalidade == 15 || nacionalidade == 20)
    FalharCampo(p, "FUNCPESSOA", "PAISORIGEM", "(país de nascimento) não informado");
  return paisNac;
}

// FUNCPESSOA.TIPOVISTO to the immigrant's condIng: 4 refugee 1, 5 asylum
// seeker 2, 9 family reunion 3, 10 Mercosur 4, 11 diplomat's dependant 5,
// 12 the treaty with Portugal 6; every other visa 7 ("other condition").
int CondicaoIngresso(int visto) {
  switch (visto) {
    case 4: return 1;
    case 5: return 2;
    case 9: return 3;
    case 10: return 4;
    case 11: return 5;
    case 12: return 6;
  }
  return 7;
}

// DEPENDENTE.PARENTESCO to the layout's tpDep (nParentescoESocial_U).
const TnParentescoESocial& Parentesco(const TnPedidoEvento& p, const TnClientDataSet& dep) {
  const std::string codigo = AparadoEscritoresTrabalhador(dep, "PARENTESCO");
  if (const TnParentescoESocial* par = ParentescoDoCodigo(codigo)) return *par;
  FalharCampo(p, "DEPENDENTE", "PARENTESCO",
              "'" + codigo + "' do dependente " + AparadoEscritoresTrabalhador(dep, "CODIGODEPEND") + " desconhecido");
}

// The age in full years at a date.
int Idade(const TnData& nascimento, const TnData& data) {
  int idade = data.Ano() - nascimento.Ano();
  if (data.Mes() < nascimento.Mes() || (data.Mes() == nascimento.Mes() && data.Dia() < nascimento.Dia())) --idade;
  return idade;
}

// ---------------------------------------------------------------- reads

// The street type's abbreviation, when it is one the layout's field holds.
std::string TipoLogradouro(const TnPedidoEvento& p, int codigo) {
  if (codigo == 0) return {};
  auto t = p.conexao->Abrir("SELECT SIGLATIPOLOGRAD FROM TIPOLOGRADOURO WHERE CODIGOTIPOLOGRAD = :CODIGO",
                            TnParametros{{"CODIGO", codigo}});
  if (t->IsEmpty()) return {};
  const std::string sigla = EmMaiusculas(ApararEspacos(t->FieldByName("SIGLATIPOLOGRAD").ComoString()));
  return sigla.size() <= 4 ? sigla : std::string();
}

std::unique_ptr<TnClientDataSet> LerDependentes(const TnPedidoEvento& p, const TnClientDataSet& linha) {
  return p.conexao->Abrir(
      "SELECT CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, CPFDEPEND, SEXO, IDADELIMSALFAM, INCAPAZTRABALHAR, "
      "EHDEPENDENTEIR, DESCRDEP, DATABAIXA FROM DEPENDENTE WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOFUNCCONTR = :CODIGOFUNCCONTR ORDER BY CODIGODEPEND",
      TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa},
                   {"CODIGOFUNCCONTR", linha.FieldByName("CODIGOFUNCCONTR").ComoInteger()}});
}

// ---------------------------------------------------------------- person groups

void EscreverNascimento(TnNo trabalhador, const TnPedidoEvento& p, const TnClientDataSet& linha, int paisNac) {
  trabalhador.Filho("nascimento")
      .Texto("dtNascto", Data(linha.FieldByName("DATANASC").ComoData()))
      .Texto("paisNascto", TresDigitos(PaisNascimento(p, linha, paisNac)))
      .Texto("paisNac", TresDigitos(paisNac));
}

std::string NumeroEndereco(const TnClientDataSet& ds) {
  const int numero = InteiroEscritoresTrabalhador(ds, "NUMEROENDER");
  return numero > 0 ? std::to_string(numero) : "S/N";
}

// The address: abroad when its state is "EX" (the city is the
// municipality's name under that state; the registry keeps no country of
// residence, so the country of origin is taken), else in Brazil.
void EscreverEndereco(TnNo trabalhador, const TnPedidoEvento& p, const TnClientDataSet& linha) {
  const std::string logradouro = AparadoEscritoresTrabalhador(linha, "ENDERFUNC");
  if (logradouro.empty()) FalharCampo(p, "FUNCPESSOA", "ENDERFUNC", "(endereço do trabalhador) não informado");
  const std::string uf = EmMaiusculas(AparadoEscritoresTrabalhador(linha, "SIGLAESTADO"));
  auto endereco = trabalhador.Filho("endereco");
  if (uf == kEstadoExterior) {
    const std::optional<int> pais = PaisDoCodigo(InteiroEscritoresTrabalhador(linha, "PAISORIGEM"));
    if (!pais) FalharCampo(p, "FUNCPESSOA", "PAISORIGEM", "(país do endereço no exterior) não informado");
    const int municipio = InteiroEscritoresTrabalhador(linha, "CODIGOMUNIC");
    auto m = LerMunicipio(p, uf, municipio);
    const std::string cidade = m->IsEmpty() ? std::string() : AparadoEscritoresTrabalhador(*m, "NOMEMUNIC");
    if (cidade.size() < 2) FalharCampo(p, "FUNCPESSOA", "CODIGOMUNIC", "(cidade do endereço no exterior) não informado");
    const std::string postal = AparadoEscritoresTrabalhador(linha, "CODIGOPOSTAL");
    endereco.Filho("exterior")
        .Texto("paisResid", TresDigitos(*pais))
        .Texto("dscLograd", logradouro)
        .Texto("nrLograd", NumeroEndereco(linha))
        .TextoOpcional("complemento", AparadoEscritoresTrabalhador(linha, "COMPLENDER"))
        .TextoOpcional("bairro", AparadoEscritoresTrabalhador(linha, "BAIRROFUNC"))
        .Texto("nmCid", cidade)
        .TextoOpcional("codPostal", postal.size() >= 4 ? postal : std::string());
    return;
  }
  if (!EhUF(uf)) FalharCampo(p, "FUNCPESSOA", "SIGLAESTADO", "(estado do endereço) não informado ou inválido");
  const std::string cep = SoDigitos(linha.FieldByName("CEPFUNC").ComoString());
  if (cep.size() != 8) FalharCampo(p, "FUNCPESSOA", "CEPFUNC", "não informado ou sem 8 dígitos");
  endereco.Filho("brasil")
      .TextoOpcional("tpLograd", TipoLogradouro(p, InteiroEscritoresTrabalhador(linha, "CODIGOTIPOLOGRAD")))
      .Texto("dscLograd", logradouro)
      .Texto("nrLograd", NumeroEndereco(linha))
      .TextoOpcional("complemento", AparadoEscritoresTrabalhador(linha, "COMPLENDER"))
      .TextoOpcional("bairro", AparadoEscritoresTrabalhador(linha, "BAIRROFUNC"))
      .Texto("cep", cep)
      .Texto("codMunic", CodigoMunicipioFederal(p, "FUNCPESSOA", uf, InteiroEscritoresTrabalhador(linha, "CODIGOMUNIC")))
      .Texto("uf", uf);
}

// The immigrant's group, for a foreign nationality whose visa is kept.
void EscreverImigrante(TnNo trabalhador, const TnPedidoEvento& p, const TnClientDataSet& linha,
                       TnGrupoTrabalhador grupo) {
  const int visto = InteiroEscritoresTrabalhador(linha, "TIPOVISTO");
  if (visto == 0) return;
  const int tempo = InteiroEscritoresTrabalhador(linha, "TMPRESID");
  const int condicao = CondicaoIngresso(visto);
  const bool desdeTempoResidencia =
      grupo != TnGrupoTrabalhador::AlteracaoCadastral && linha.FieldByName("DATAADM").ComoData() >= kInicioTempoResidencia;
  if (tempo == 0 && desdeTempoResidencia)
    FalharCampo(p, "FUNCPESSOA", "TMPRESID", "(tempo de residência do imigrante) não informado");
  if ((tempo == 1 && (condicao == 2 || condicao == 5)) || (tempo == 2 && condicao == 1))
    FalharCampo(p, "FUNCPESSOA", "TMPRESID", "não combina com o tipo de visto (TIPOVISTO " + std::to_string(visto) + ")");
  auto imigrante = trabalhador.Filho("trabImig");
  if (tempo == 1 || tempo == 2) imigrante.Texto("tmpResid", std::to_string(tempo));
  imigrante.Texto("condIng", std::to_string(condicao));
}

// The employee's quota flag goes only for an employee under the CLT
// (tpRegTrab 1), not for a worker without an employment contract.
bool ComCotaDeficiencia(const TnClientDataSet& linha, TnGrupoTrabalhador grupo) {
  if (grupo == TnGrupoTrabalhador::InicioTSV) return false;
  return !EhCategoriaSemVinculo(InteiroEscritoresTrabalhador(linha, "CATEGESOCIAL")) && InteiroEscritoresTrabalhador(linha, "REGIMETRAB") == 1;
}

// The disabilities, when the person has one (or is counted in the quota).
void EscreverDeficiencia(TnNo trabalhador, const TnPedidoEvento& p, const TnClientDataSet& linha,
                         TnGrupoTrabalhador grupo) {
  static constexpr const char* kDeficiencias[] = {"DEFFISICA", "DEFVISUAL", "DEFAUDITIVA", "DEFMENTAL",
                                                  "DEFINTELECTUAL", "DEFREABILITADO"};
  const bool alguma = std::any_of(std::begin(kDeficiencias), std::end(kDeficiencias),
                                  [&](const char* c) { return Sim(linha, c); });
  const bool cota = Sim(linha, "DEFCOTA");
  if (!alguma && !cota) return;
  if (cota && !alguma) FalharCampo(p, "FUNCPESSOA", "DEFCOTA", "marcado sem nenhuma deficiência ou reabilitação");
  auto def = trabalhador.Filho("infoDeficiencia");
  def.Texto("defFisica", SimNaoEscritoresTrabalhador(Sim(linha, "DEFFISICA")))
      .Texto("defVisual", SimNaoEscritoresTrabalhador(Sim(linha, "DEFVISUAL")))
      .Texto("defAuditiva", SimNaoEscritoresTrabalhador(Sim(linha, "DEFAUDITIVA")))
      .Texto("defMental", SimNaoEscritoresTrabalhador(Sim(linha, "DEFMENTAL")))
      .Texto("defIntelectual", SimNaoEscritoresTrabalhador(Sim(linha, "DEFINTELECTUAL")))
      .Texto("reabReadap", SimNaoEscritoresTrabalhador(Sim(linha, "DEFREABILITADO")));
  if (ComCotaDeficiencia(linha, grupo)) def.Texto("infoCota", SimNaoEscritoresTrabalhador(cota));
  def.TextoOpcional("observacao", AparadoEscritoresTrabalhador(linha, "DEFOBS"));
}

// The dependants alive today. The family allowance goes for those under the
// kinship's age limit (IDADELIMSALFAM, 0 for the kinships without it); the
// dependant's sex only under a public regime (tpRegPrev 2), where the layout
// asks it, and never in the start of a worker without contract, which has no
// such field.
void EscreverDependentes(TnNo trabalhador, const TnPedidoEvento& p, const TnClientDataSet& linha,
                         TnGrupoTrabalhador grupo) {
  const TnData hoje = TnData::Hoje();
  const bool comSexo = grupo != TnGrupoTrabalhador::InicioTSV && InteiroEscritoresTrabalhador(linha, "REGIMEPREV") == 2;
  auto deps = LerDependentes(p, linha);
  for (deps->First(); !deps->Eof(); deps->Next()) {
    const TnClientDataSet& d = *deps;
    if (!d.FieldByName("DATABAIXA").EhNulo() && d.FieldByName("DATABAIXA").ComoData() <= hoje) continue;
    const std::string codigo = AparadoEscritoresTrabalhador(d, "CODIGODEPEND");
    const TnParentescoESocial& parentesco = Parentesco(p, d);
    const std::string nome = AparadoEscritoresTrabalhador(d, "NOMEDEPEND");
    if (nome.size() < 2) FalharCampo(p, "DEPENDENTE", "NOMEDEPEND", "do dependente " + codigo + " não informado");
    const TnData nascimento = d.FieldByName("DATANASC").ComoData();
    const bool irrf = Sim(d, "EHDEPENDENTEIR");
    const std::string textoCPF = AparadoEscritoresTrabalhador(d, "CPFDEPEND");
    const std::string cpf = CPF(textoCPF);
    if ((irrf && cpf.empty()) || (!cpf.empty() && cpf.size() != 11))
      FalharCampo(p, "DEPENDENTE", "CPFDEPEND",
                  "do dependente " + codigo + (irrf ? " (dependente de IRRF)" : "") + " não informado ou inválido");
    const int limiteSalFam = InteiroEscritoresTrabalhador(d, "IDADELIMSALFAM");
    const bool salarioFamilia = limiteSalFam > 0 && Idade(nascimento, hoje) < limiteSalFam;
    const std::string tpDep = parentesco.tpDep;
    std::string descricao;
    if (tpDep == "99") {
      descricao = AparadoEscritoresTrabalhador(d, "DESCRDEP");
      if (descricao.empty()) descricao = parentesco.descricao;
    }
    auto dep = trabalhador.Filho("dependente");
    dep.Texto("tpDep", tpDep).Texto("nmDep", nome).Texto("dtNascto", Data(nascimento)).TextoOpcional("cpfDep", cpf);
    if (comSexo) dep.Texto("sexoDep", Sexo(p, d, "DEPENDENTE"));
    dep.Texto("depIRRF", SimNaoEscritoresTrabalhador(irrf))
        .Texto("depSF", SimNaoEscritoresTrabalhador(salarioFamilia))
        .Texto("incTrab", SimNaoEscritoresTrabalhador(Sim(d, "INCAPAZTRABALHAR")))
        .TextoOpcional("descrDep", descricao);
  }
}

// The main phone (the landline, else the mobile, with its area code) and
// e-mail, when kept.
void EscreverContato(TnNo trabalhador, const TnPedidoEvento& p, const TnClientDataSet& linha) {
  auto telefone = [&](const char* ddd, const char* numero) -> std::string {
    const int n = InteiroEscritoresTrabalhador(linha, numero);
    if (n <= 0) return {};
    const int d = InteiroEscritoresTrabalhador(linha, ddd);
    return (d > 0 ? std::to_string(d) : std::string()) + std::to_string(n);
  };
  std::string fone = telefone("DDDFONE", "NUMEROFONE");
  if (fone.empty()) fone = telefone("DDDCELULAR", "NUMEROCELULAR");
  if (!fone.empty() && (fone.size() < 8 || fone.size() > 13))
    FalharCampo(p, "FUNCPESSOA", "NUMEROFONE", "com DDD deve ter de 8 a 13 dígitos");
  const std::string email = AparadoEscritoresTrabalhador(linha, "ENDERELETR");
  if (!email.empty() && (email.size() < 6 || email.size() > 60 || email.find('@') == std::string::npos))
    FalharCampo(p, "FUNCPESSOA", "ENDERELETR", "inválido (o leiaute aceita de 6 a 60 caracteres)");
  if (fone.empty() && email.empty()) return;
  trabalhador.Filho("contato").TextoOpcional("fonePrinc", fone).TextoOpcional("emailPrinc", email);
}

std::string NomePessoa(const TnPedidoEvento& p, const TnClientDataSet& linha, const char* campo, bool obrigatorio) {
  const std::string nome = AparadoEscritoresTrabalhador(linha, campo);
  if (nome.empty() && !obrigatorio) return {};
  if (nome.size() < 2) FalharCampo(p, "FUNCPESSOA", campo, "não informado");
  return nome;
}

// ---------------------------------------------------------------- S-2300 groups

// The history row in force at a date: the latest start on or before it,
// else the first one.
std::unique_ptr<TnClientDataSet> LerHistorico(const TnPedidoEvento& p, const std::string& sqlEmVigor,
                                              const std::string& sqlPrimeiro, int contrato, const TnData& data) {
  auto ds = p.conexao->Abrir(sqlEmVigor, TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa},
                                                      {"CODIGOFUNCCONTR", contrato},
                                                      {"DATA", data}});
  if (!ds->IsEmpty()) return ds;
  return p.conexao->Abrir(sqlPrimeiro, TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOFUNCCONTR", contrato}});
}

std::unique_ptr<TnClientDataSet> LerCargo(const TnPedidoEvento& p, int contrato, const TnData& data) {
  static const std::string kBase =
      "SELECT C.DESCRCARGO, C.CBO FROM FUNCCARGO F JOIN CARGO C ON C.CODIGOCARGO = F.CODIGOCARGO "
      "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR ";
  return LerHistorico(p, kBase + "AND F.DATAINICIAL <= :DATA ORDER BY F.DATAINICIAL DESC",
                      kBase + "ORDER BY F.DATAINICIAL", contrato, data);
}

std::unique_ptr<TnClientDataSet> LerSalario(const TnPedidoEvento& p, int contrato, const TnData& data) {
  static const std::string kBase =
      "SELECT TIPOSALARIO, VALORSAL, DESCRSAL FROM FUNCSALARIO "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR ";
  return LerHistorico(p, kBase + "AND DATAINICIAL <= :DATA ORDER BY DATAINICIAL DESC, SEQ DESC",
                      kBase + "ORDER BY DATAINICIAL, SEQ", contrato, data);
}

bool EntreEscritoresTrabalhador(int categoria, std::initializer_list<int> lista) {
  return std::find(lista.begin(), lista.end(), categoria) != lista.end();
}

// natAtividade where the layout asks it of the category: rural for the
// rural kinds of bond of FUNCCONTRATO.TIPOVINCULO (20, 25, 70, 75), else urban.
void EscreverNaturezaTSV(TnNo info, const TnClientDataSet& linha, int categoria) {
  if (!EntreEscritoresTrabalhador(categoria, {201, 202, 401, 731, 734, 738})) return;
  const int vinculo = InteiroEscritoresTrabalhador(linha, "TIPOVINCULO");
  info.Texto("natAtividade", EntreEscritoresTrabalhador(vinculo, {20, 25, 70, 75}) ? "2" : "1");
}

// The job title: required but of interns and grant holders, for whom it
// goes when kept.
void EscreverCargoTSV(TnNo complementares, const TnPedidoEvento& p, const TnClientDataSet& cargo) {
  const std::string cbo = SoDigitos(cargo.FieldByName("CBO").ComoString());
  if (cbo.size() != 6) FalharCampo(p, "CARGO", "CBO", "do cargo do trabalhador não informado ou sem 6 dígitos");
  complementares.Filho("cargoFuncao").Texto("nmCargo", AparadoEscritoresTrabalhador(cargo, "DESCRCARGO")).Texto("CBOCargo", cbo);
}

std::unique_ptr<TnClientDataSet> LerOutraEmpresa(const TnPedidoEvento& p, int codigo) {
  return p.conexao->Abrir(
      "SELECT NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL, ENDEROUTEMP, NUMEROENDER, BAIRROOUTEMP, CEP, SIGLAESTADO, "
      "CODIGOMUNIC FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :CODIGOOUTEMP",
      TnParametros{{"CODIGOOUTEMP", codigo}});
}

// The CNPJ of another company (OUTRAEMPRESA, inscription kind 2); empty
// when it has none.
std::string CNPJOutraEmpresa(const TnClientDataSet& outra) {
  if (InteiroEscritoresTrabalhador(outra, "TIPOINSCR") != 2) return {};
  const std::string cnpj = CNPJ(outra.FieldByName("INSCRFEDERAL").ComoString());
  return cnpj.size() == 14 ? cnpj : std::string();
}

// The school: its CNPJ, or (a school without one, abroad) its name and
// address.
void EscreverInstituicaoEnsino(TnNo estagio, const TnPedidoEvento& p, const TnClientDataSet& linha) {
  const int codigo = InteiroEscritoresTrabalhador(linha, "INSTITUICAOENSINO");
  if (codigo == 0) FalharCampo(p, "FUNCCONTRATO", "INSTITUICAOENSINO", "(instituição de ensino) não informado");
  auto outra = LerOutraEmpresa(p, codigo);
  if (outra->IsEmpty())
    FalharCampo(p, "FUNCCONTRATO", "INSTITUICAOENSINO", std::to_string(codigo) + " não cadastrado em OUTRAEMPRESA");
  auto inst = estagio.Filho("instEnsino");
  const std::string cnpj = CNPJOutraEmpresa(*outra);
  if (!cnpj.empty()) {
    inst.Texto("cnpjInstEnsino", cnpj);
    return;
  }
  const std::string nome = AparadoEscritoresTrabalhador(*outra, "NOMEOUTEMP");
  const std::string logradouro = AparadoEscritoresTrabalhador(*outra, "ENDEROUTEMP");
  const std::string bairro = AparadoEscritoresTrabalhador(*outra, "BAIRROOUTEMP");
  const std::string cep = SoDigitos(outra->FieldByName("CEP").ComoString());
  const std::string uf = EmMaiusculas(AparadoEscritoresTrabalhador(*outra, "SIGLAESTADO"));
  if (logradouro.empty()) FalharCampo(p, "OUTRAEMPRESA", "ENDEROUTEMP", "da instituição de ensino sem CNPJ não informado");
  if (bairro.empty()) FalharCampo(p, "OUTRAEMPRESA", "BAIRROOUTEMP", "da instituição de ensino sem CNPJ não informado");
  if (cep.size() != 8) FalharCampo(p, "OUTRAEMPRESA", "CEP", "da instituição de ensino sem CNPJ não informado");
  if (!EhUF(uf)) FalharCampo(p, "OUTRAEMPRESA", "SIGLAESTADO", "da instituição de ensino sem CNPJ não informado");
  const std::string numero = AparadoEscritoresTrabalhador(*outra, "NUMEROENDER");
  inst.Texto("nmRazao", nome)
      .Texto("dscLograd", logradouro)
      .Texto("nrLograd", numero.empty() ? "S/N" : numero)
      .Texto("bairro", bairro)
      .Texto("cep", cep)
      .Texto("codMunic", CodigoMunicipioFederal(p, "OUTRAEMPRESA", uf, InteiroEscritoresTrabalhador(*outra, "CODIGOMUNIC")))
      .Texto("uf", uf);
}

// The intern's group (categories 901 and 906). The layout's expected end is
// the term the contract keeps in days (DIACONTREXP, with its extension).
void EscreverEstagiario(TnNo complementares, const TnPedidoEvento& p, const TnClientDataSet& linha, int categoria) {
  const std::string natureza = AparadoEscritoresTrabalhador(linha, "NATUREZAESTAGIO");
  if (natureza != "0" && natureza != "1")
    FalharCampo(p, "FUNCCONTRATO", "NATUREZAESTAGIO", "(natureza do estágio) não informado");
  if (categoria == 906 && natureza == "1")
    FalharCampo(p, "FUNCCONTRATO", "NATUREZAESTAGIO", "deve ser não obrigatório na categoria 906");
  const int nivel = InteiroEscritoresTrabalhador(linha, "NIVELESTAGIO");
  if (nivel == 0 && categoria == 901) FalharCampo(p, "FUNCCONTRATO", "NIVELESTAGIO", "(nível do estágio) não informado");
  const int dias = InteiroEscritoresTrabalhador(linha, "DIACONTREXP") + InteiroEscritoresTrabalhador(linha, "DIAPRORROGCONTREXP");
  if (InteiroEscritoresTrabalhador(linha, "DIACONTREXP") <= 0)
    FalharCampo(p, "FUNCCONTRATO", "DIACONTREXP", "(dias do contrato, para o término previsto do estágio) não informado");
  const TnData inicio = linha.FieldByName("DATAADM").ComoData();
  auto estagio = complementares.Filho("infoEstagiario");
  estagio.Texto("natEstagio", natureza == "1" ? "O" : "N");
  if (nivel != 0) estagio.Texto("nivEstagio", std::to_string(nivel));
  std::string area = AparadoEscritoresTrabalhador(linha, "AREAATUACAO");
  estagio.TextoOpcional("areaAtuacao", area).Texto("dtPrevTerm", Data(inicio.SomarDias(dias - 1)));
  EscreverInstituicaoEnsino(estagio, p, linha);
  if (const int agente = InteiroEscritoresTrabalhador(linha, "AGENTEINTEGRACAO"); agente != 0) {
    auto outra = LerOutraEmpresa(p, agente);
    const std::string cnpj = outra->IsEmpty() ? std::string() : CNPJOutraEmpresa(*outra);
    if (cnpj.empty())
      FalharCampo(p, "FUNCCONTRATO", "AGENTEINTEGRACAO",
                  std::to_string(agente) + " não cadastrado em OUTRAEMPRESA com CNPJ");
    estagio.Filho("ageIntegracao").Texto("cnpjAgntInteg", cnpj);
  }
  if (const int supervisor = InteiroEscritoresTrabalhador(linha, "CODIGOSUPERVISORESTAGIO"); supervisor != 0) {
    auto s = p.conexao->Abrir(
        "SELECT P.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
        "WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
        TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOFUNCCONTR", supervisor}});
    const std::string cpf = s->IsEmpty() ? std::string() : CPF(s->FieldByName("CPFFUNC").ComoString());
    if (cpf.size() != 11)
      FalharCampo(p, "FUNCCONTRATO", "CODIGOSUPERVISORESTAGIO",
                  std::to_string(supervisor) + " sem contrato ou sem CPF do supervisor");
    estagio.Filho("supervisorEstagio").Texto("cpfSupervisor", cpf);
  }
}

// ---------------------------------------------------------------- S-2190

// natAtividade where the layout asks it of the category. The preliminary
// record keeps no rural indication: urban, but the rural short-term
// employee (102).
void EscreverNaturezaPreliminar(TnNo info, int categoria) {
  const int grupo = categoria / 100;
  if (grupo == 1 || grupo == 2 || grupo == 3 || EntreEscritoresTrabalhador(categoria, {401, 731, 734, 738}))
    info.Texto("natAtividade", categoria == 102 ? "2" : "1");
}

// The registration and CTPS data of an employee or public agent: required
// from the admissions of 02/01/2026 on, sent before that when the record has
// them. The term of an experience contract is its first period's end (the
// extension is reported by the contractual alteration).
void EscreverRegistroCTPS(TnNo info, const TnPedidoEvento& p, const TnClientDataSet& pre, int categoria) {
  const int grupo = categoria / 100;
  if (grupo != 1 && grupo != 3) return;
  const TnData admissao = pre.FieldByName("DATAADM").ComoData();
  const bool obrigatorio = admissao >= kInicioRegistroCTPS;
  auto cargo = p.conexao->Abrir("SELECT CBO FROM CARGO WHERE CODIGOCARGO = :CODIGOCARGO",
                                TnParametros{{"CODIGOCARGO", InteiroEscritoresTrabalhador(pre, "CODIGOCARGO")}});
  const std::string cbo = cargo->IsEmpty() ? std::string() : SoDigitos(cargo->FieldByName("CBO").ComoString());
  const int unidade = UnidadeSalario(InteiroEscritoresTrabalhador(pre, "TIPOSALARIO"));
  const bool temSalario = unidade != 0 && !pre.FieldByName("VALORSAL").EhNulo();
  if (!obrigatorio && (cbo.size() != 6 || !temSalario)) return;
  if (cbo.size() != 6) FalharCampo(p, "CARGO", "CBO", "do cargo do registro preliminar não informado ou sem 6 dígitos");
  if (!temSalario) FalharCampo(p, "FUNCCONTRATOPRE", "TIPOSALARIO", "ou VALORSAL não informado");
  auto ctps = info.Filho("infoRegCTPS");
  const TnDecimal valor = unidade == 7 ? TnDecimal(0) : pre.FieldByName("VALORSAL").ComoDecimal();
  ctps.Texto("CBOCargo", cbo).Texto("vrSalFx", valor.Arredondar(2).ParaTexto()).Texto("undSalFixo", std::to_string(unidade));
  const int dias = InteiroEscritoresTrabalhador(pre, "DIACONTREXP");
  if (InteiroEscritoresTrabalhador(pre, "CODIGOTIPOFATO") != 0) {
    ctps.Texto("tpContr", "3");
  } else if (dias > 0) {
    const TnField& fim = pre.FieldByName("DATACONTREXP1");
    ctps.Texto("tpContr", "2").Texto("dtTerm", Data(fim.EhNulo() ? admissao.SomarDias(dias - 1) : fim.ComoData()));
  } else {
    if (categoria == 103) FalharCampo(p, "FUNCCONTRATOPRE", "DIACONTREXP", "do aprendiz (prazo determinado) não informado");
    ctps.Texto("tpContr", "1");
  }
}

}  // namespace

void EscreverNaturezaAtividadeTSV(TnNo info, const TnClientDataSet& linha, int categoria) {
  EscreverNaturezaTSV(info, linha, categoria);
}

void EscreverEstagiarioTSV(TnNo complementares, const TnPedidoEvento& p, const TnClientDataSet& linha, int categoria) {
  EscreverEstagiario(complementares, p, linha, categoria);
}

// ---------------------------------------------------------------- shared

std::unique_ptr<TnClientDataSet> LerContratoPessoa(const TnPedidoEvento& p) {
  const TnValor contrato = ChaveDoPedido(p, "CODIGOFUNCCONTR");
  if (contrato.EhNulo()) FalharEscritoresTrabalhador(p, "contrato (CODIGOFUNCCONTR) não informado na chave do evento");
  const auto dic = TnDicionario::Instancia();
  const TnTabelaDef* pessoa = dic ? dic->Tabela("FUNCPESSOA") : nullptr;
  const TnTabelaDef* contratos = dic ? dic->Tabela("FUNCCONTRATO") : nullptr;
  if (!pessoa || !contratos) FalharEscritoresTrabalhador(p, "as tabelas FUNCCONTRATO e FUNCPESSOA não estão declaradas");
  // The person's columns by name; those the contract also has
  // (CODIGOFUNCPESSOA, TIPOALTERACAOESOCIAL) are the contract's.
  std::string colunas = "C.*";
  for (const TnColunaDef& c : pessoa->colunas)
    if (!contratos->Coluna(c.nome)) colunas += ", P." + c.nome;
  return p.conexao->Abrir("SELECT " + colunas +
                              " FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
                              "WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
                          TnParametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOFUNCCONTR", contrato.ComoInteger()}});
}

void EscreverTrabalhador(TnNo pai, const TnPedidoEvento& p, const TnClientDataSet& linha, TnGrupoTrabalhador grupo) {
  const bool alteracao = grupo == TnGrupoTrabalhador::AlteracaoCadastral;
  // A failure raises before the event is serialised: the writer that
  // called makes no XML.
  const std::string cpf = alteracao ? std::string() : CPFObrigatorio(p, linha, "FUNCPESSOA", "CPFFUNC");
  const std::string nome = NomePessoa(p, linha, "NOMEFUNC", true);
  const std::string sexo = Sexo(p, linha, "FUNCPESSOA");
  const std::string raca = RacaCor(p, linha);
  const std::string grau = GrauInstrucao(p, linha);
  const int paisNac = PaisNacionalidade(p, linha);
  if (!alteracao && linha.FieldByName("DATANASC").EhNulo()) FalharCampo(p, "FUNCPESSOA", "DATANASC", "não informado");
  auto trab = pai.Filho(alteracao ? "dadosTrabalhador" : "trabalhador");
  if (!alteracao) trab.Texto("cpfTrab", cpf);
  trab.Texto("nmTrab", nome).Texto("sexo", sexo).Texto("racaCor", raca);
  trab.TextoOpcional("estCiv", EstadoCivil(linha)).Texto("grauInstr", grau);
  trab.TextoOpcional("nmSoc", NomePessoa(p, linha, "NOMESOCIAL", false));
  if (alteracao)
    trab.Texto("paisNac", TresDigitos(paisNac));
  else
    EscreverNascimento(trab, p, linha, paisNac);
  EscreverEndereco(trab, p, linha);
  if (paisNac != kPaisBrasil) EscreverImigrante(trab, p, linha, grupo);
  EscreverDeficiencia(trab, p, linha, grupo);
  EscreverDependentes(trab, p, linha, grupo);
  EscreverContato(trab, p, linha);
}

std::string MatriculaDoContrato(const TnClientDataSet& linha) {
  std::string matricula = AparadoEscritoresTrabalhador(linha, "MATRICULAESOCIAL");
  if (matricula.empty()) matricula = std::to_string(linha.FieldByName("CODIGOFUNCCONTR").ComoInteger());
  return matricula;
}

bool EhCategoriaSemVinculo(int categESocial) {
  static constexpr int kSemVinculo[] = {201, 202, 304, 305, 308, 311, 401, 410, 501, 701, 711, 712, 721, 722,
                                        723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903, 904, 906};
  return std::find(std::begin(kSemVinculo), std::end(kSemVinculo), categESocial) != std::end(kSemVinculo);
}

// ideEvento of the worker's events: indRetif 2 with the receipt of the
// transaction a retification corrects.
static void EscreverIdeEventoTrabalhador(TnNo evento, const TnPedidoEvento& p, const TnCFGEmpresa& cfg) {
  auto ide = evento.Filho("ideEvento");
  if (p.operacao == kOperacaoRetificacao) {
    const std::string recibo = LerTransacaoEvento(p).reciboRetificada;
    if (recibo.empty())
      FalharCampo(p, "ESOCIALTRANSACAO", "CODIGOESOCIALTRANSACAORETIF",
                  "da transação " + std::to_string(p.codigoTransacao) + " não nomeia um evento com recibo");
    ide.Texto("indRetif", "2").Texto("nrRecibo", recibo);
  } else {
    ide.Texto("indRetif", "1");
  }
  ide.Texto("tpAmb", std::to_string(cfg.tipoAmbiente))
      .Texto("procEmi", std::to_string(kProcEmiAplicativo))
      .Texto("verProc", kVersaoProcessoEvento);
}

TnNo IniciarEventoTrabalhador(TnDocumentoXMLEvento& doc, std::string_view elemento, const TnPedidoEvento& p,
                              const TnEmpregador& empregador, const TnCFGEmpresa& cfg, TnEventoGerado& gerado,
                              const std::function<void(TnNo)>& completarEmpregador) {
  gerado.idEvento = ProximoIdEvento(empregador.tpInsc, empregador.nrInsc);
  auto evento = doc.Raiz().Filho(elemento);
  evento.Atributo("Id", gerado.idEvento);
  EscreverIdeEventoTrabalhador(evento, p, cfg);
  auto ide = evento.Filho("ideEmpregador");
  ide.Texto("tpInsc", std::to_string(empregador.tpInsc)).Texto("nrInsc", empregador.nrInsc);
  if (completarEmpregador) completarEmpregador(ide);
  return evento;
}

// The remuneration (from FUNCSALARIO, or FUNCCONTRATOPRE's salary columns).
void EscreverRemuneracao(TnNo pai, const TnPedidoEvento& p, const TnClientDataSet& salario, const char* tabela) {
  const int unidade = UnidadeSalario(InteiroEscritoresTrabalhador(salario, "TIPOSALARIO"));
  if (unidade == 0) FalharCampo(p, tabela, "TIPOSALARIO", "não informado ou desconhecido");
  const TnDecimal valor = unidade == 7 ? TnDecimal(0) : salario.FieldByName("VALORSAL").ComoDecimal();
  if (valor < TnDecimal(0)) FalharCampo(p, tabela, "VALORSAL", "negativo");
  const std::string descricao = AparadoEscritoresTrabalhador(salario, "DESCRSAL");
  if ((unidade == 6 || unidade == 7) && descricao.empty())
    FalharCampo(p, tabela, "DESCRSAL", "(descrição do salário variável) não informado");
  auto rem = pai.Filho("remuneracao");
  rem.Texto("vrSalFx", valor.Arredondar(2).ParaTexto()).Texto("undSalFixo", std::to_string(unidade));
  if (unidade == 6 || unidade == 7) rem.Texto("dscSalVar", descricao.substr(0, 999));
}

// ---------------------------------------------------------------- writers

TnEventoGerado EscreverS2190(const TnPedidoEvento& p) {
  ExigirInclusao(p);
  const TnValor contrato = ChaveDoPedido(p, "CODIGOFUNCCONTR");
  if (contrato.EhNulo()) FalharEscritoresTrabalhador(p, "contrato (CODIGOFUNCCONTR) não informado na chave do evento");
  const TnValor cpfChave = ChaveDoPedido(p, "CPFFUNC");
  std::string sql =
      "SELECT CPFFUNC, DATANASC, DATAADM, MATRICULAESOCIAL, CODIGOFUNCCONTR, CATEGESOCIAL, CODIGOCARGO, TIPOSALARIO, "
      "VALORSAL, DIACONTREXP, DATACONTREXP1, CODIGOTIPOFATO FROM FUNCCONTRATOPRE "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
  TnParametros parametros{{"CODIGOEMPRESA", p.codigoEmpresa}, {"CODIGOFUNCCONTR", contrato.ComoInteger()}};
  if (!cpfChave.EhNulo()) {
    sql += " AND CPFFUNC = :CPFFUNC";
    parametros.Adicionar("CPFFUNC", cpfChave.ComoString());
  }
  auto pre = p.conexao->Abrir(sql, parametros);
  if (pre->IsEmpty()) return {};
  const std::string cpf = CPFObrigatorio(p, *pre, "FUNCCONTRATOPRE", "CPFFUNC");
  const int categoria = InteiroEscritoresTrabalhador(*pre, "CATEGESOCIAL");
  if (categoria < 100 || categoria > 999) FalharCampo(p, "FUNCCONTRATOPRE", "CATEGESOCIAL", "não informado");
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtAdmPrelim", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtAdmPrelim", p, *empregador, cfg, gerado);
  auto info = evento.Filho("infoRegPrelim");
  info.Texto("cpfTrab", cpf)
      .Texto("dtNascto", Data(pre->FieldByName("DATANASC").ComoData()))
      .Texto("dtAdm", Data(pre->FieldByName("DATAADM").ComoData()))
      .Texto("matricula", MatriculaDoContrato(*pre))
      .Texto("codCateg", std::to_string(categoria));
  EscreverNaturezaPreliminar(info, categoria);
  EscreverRegistroCTPS(info, p, *pre, categoria);
  gerado.xml = doc.Serializar();
  return gerado;
}

TnEventoGerado EscreverS2205(const TnPedidoEvento& p) {
  ExigirInclusao(p);
  auto linha = LerContratoPessoa(p);
  if (linha->IsEmpty()) return {};
  const std::string cpf = CPFObrigatorio(p, *linha, "FUNCPESSOA", "CPFFUNC");
  // The alteration's date: the key's when it carries one, else the date
  // from which the transaction holds, else today.
  TnValor dataChave = ChaveDoPedido(p, "DATAALTERACAO");
  if (dataChave.EhNulo()) dataChave = ChaveDoPedido(p, "DATAINICIAL");
  if (dataChave.EhNulo() && p.codigoTransacao != 0 && p.conexao)
    dataChave = PegarValorCampo(*p.conexao, "ESOCIALTRANSACAO", "DATAINICIOVALIDADE",
                                "CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                                {{"E", p.codigoEmpresa}, {"T", p.codigoTransacao}});
  const TnData dtAlteracao = dataChave.EhNulo() ? TnData::Hoje() : dataChave.ComoData();
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtAltCadastral", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtAltCadastral", p, *empregador, cfg, gerado);
  evento.Filho("ideTrabalhador").Texto("cpfTrab", cpf);
  auto alteracao = evento.Filho("alteracao");
  alteracao.Texto("dtAlteracao", Data(dtAlteracao));
  EscreverTrabalhador(alteracao, p, *linha, TnGrupoTrabalhador::AlteracaoCadastral);
  gerado.xml = doc.Serializar();
  return gerado;
}

TnEventoGerado EscreverS2300(const TnPedidoEvento& p) {
  ExigirInclusao(p);
  auto linha = LerContratoPessoa(p);
  if (linha->IsEmpty()) return {};
  const int categoria = InteiroEscritoresTrabalhador(*linha, "CATEGESOCIAL");
  if (!EhCategoriaSemVinculo(categoria))
    FalharCampo(p, "FUNCCONTRATO", "CATEGESOCIAL",
                std::to_string(categoria) + " não é de trabalhador sem vínculo de emprego (o evento é o S-2200)");
  const int contrato = linha->FieldByName("CODIGOFUNCCONTR").ComoInteger();
  const TnData inicio = linha->FieldByName("DATAADM").ComoData();
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtTSVInicio", p.versaoLeiaute));
  auto evento = IniciarEventoTrabalhador(doc, "evtTSVInicio", p, *empregador, cfg, gerado);
  EscreverTrabalhador(evento, p, *linha, TnGrupoTrabalhador::InicioTSV);
  auto info = evento.Filho("infoTSVInicio");
  info.Texto("cadIni", "N")
      .Texto("matricula", MatriculaDoContrato(*linha))
      .Texto("codCateg", std::to_string(categoria))
      .Texto("dtInicio", Data(inicio));
  EscreverNaturezaTSV(info, *linha, categoria);
  // infoComplementares with what the category asks and the contract keeps:
  // the job title (required but of interns and grant holders), the
  // remuneration (required of directors, cooperative members and the civil
  // volunteer service), the director's FGTS option and the intern's group.
  auto cargo = LerCargo(p, contrato, inicio);
  auto salario = LerSalario(p, contrato, inicio);
  if (cargo->IsEmpty() && !EntreEscritoresTrabalhador(categoria, {901, 903, 904, 906}))
    FalharCampo(p, "FUNCCARGO", "CODIGOCARGO", "(cargo do trabalhador) não informado");
  if (salario->IsEmpty() && EntreEscritoresTrabalhador(categoria, {721, 722, 771, 906}))
    FalharCampo(p, "FUNCSALARIO", "VALORSAL", "(remuneração do trabalhador) não informado");
  const bool diretor = categoria == 721;
  if (diretor && linha->FieldByName("DATAOPCAOFGTS").EhNulo())
    FalharCampo(p, "FUNCCONTRATO", "DATAOPCAOFGTS", "(opção pelo FGTS do diretor) não informado");
  const bool estagiario = categoria == 901 || categoria == 906;
  if (!cargo->IsEmpty() || !salario->IsEmpty() || diretor || estagiario) {
    auto complementares = info.Filho("infoComplementares");
    if (!cargo->IsEmpty()) EscreverCargoTSV(complementares, p, *cargo);
    if (!salario->IsEmpty()) EscreverRemuneracao(complementares, p, *salario, "FUNCSALARIO");
    if (diretor) complementares.Filho("FGTS").Texto("dtOpcFGTS", Data(linha->FieldByName("DATAOPCAOFGTS").ComoData()));
    if (estagiario) EscreverEstagiario(complementares, p, *linha, categoria);
  }
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
const TnRegistroEscritor kS2190("S-2190", EscreverS2190);
const TnRegistroEscritor kS2205("S-2205", EscreverS2205);
const TnRegistroEscritor kS2300("S-2300", EscreverS2300);
}  // namespace

}  // namespace bookkeeping
