#include "nRuvImpXMLPersistencia_U.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>

#include "nImpXMLCodigosFolha_U.h"
#include "nImpXMLLinhasPadrao_U.h"
#include "nRuvLocalizarRelacaoXML_U.h"
#include "nRuvSQLImpXMLPersistencia_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/sql/nSQLGenerator_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/payroll/rules/nContratosPorCPF_U.h"
#include "platform/payroll/rules/nEstabelecimentosEmpresa_U.h"
#include "platform/payroll/rules/nRuvUtilFeriasDataLimite_U.h"
#include "corvane/registries/employee/nRuvDMFuncionarioINS_U.h"
#include "platform/framework/values/nValorPequeno_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

using TnLinha = TnRuvImpXMLPersistencia::TnLinha;

constexpr const char* kClasseConfigurador = "TnRuvDMConfiguradorInteligente";
constexpr const char* kClasseCertificado = "TnRuvDPConsultaCertificadoDigitalAPI";
constexpr const char* kClasseTipoContrato = "TnRuvDMTipoContrato";
constexpr const char* kMascaraCEP = "99.999-999";
constexpr int kOrigemImportado = 3;

std::function<void(int)>& GanchoCodigos() {
  static std::function<void(int)> f;
  return f;
}

TnValor Inteiro(int v) { return TnValor(static_cast<std::int32_t>(v)); }
TnData Dia(int ano, int mes, int dia) { return TnData::DeAnoMesDia(ano, mes, dia); }

TnValor Campo(const TnLinha& l, std::string_view coluna) {
  auto it = l.find(coluna);
  return it == l.end() ? TnValor() : it->second;
}
std::string Texto(const TnLinha& l, std::string_view coluna) {
  const TnValor v = Campo(l, coluna);
  return v.EhNulo() ? std::string() : v.ComoString();
}
bool Vazio(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// A text of digits as a number; null for anything else.
TnValor Numero(const std::string& t) {
  if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return {};
  return Inteiro(std::stoi(t));
}
// The layout's "S"/"N" as the registry's "1"/"0".
TnValor SimNao(const TnLinha& l, std::string_view coluna) { return TnValor(Texto(l, coluna) == "S" ? "1" : "0"); }

std::vector<TnLinha> LinhasDe(TnClientDataSet& ds) {
  std::vector<TnLinha> linhas;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    TnLinha l;
    for (int i = 0; i < ds.FieldCount(); ++i) l[ds.Fields(i).Nome()] = ds.Fields(i).Valor();
    linhas.push_back(std::move(l));
  }
  return linhas;
}

// At most n characters (UTF-8) of the text.
std::string Cortar(const std::string& t, int n) {
  int caracteres = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
    if (caracteres++ == n) return t.substr(0, i);
  }
  return t;
}

// Race and colour, sex, nationality: the layout's codes as the registry keeps them.
int RacaCor(const TnValor& v) {
  switch (v.EhNulo() ? 0 : v.ComoInteger()) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 8;
    case 4: return 6;
    case 5: return 1;
    default: return 9;
  }
}
int Sexo(const std::string& s) { return s == "M" ? 1 : s == "F" ? 2 : 0; }
int Nacionalidade(const std::string& pais) { return pais.empty() || pais == "105" ? 10 : 80; }

// Restores the work rows as they were handed in, on every way out.
class TnEstadoLinhasTrabalho {
 public:
  explicit TnEstadoLinhasTrabalho(TnClientDataSet& ds)
      : ds_(ds), filtro_(ds.Filter()), filtrado_(ds.Filtered()) {
    ds_.DisableControls();
  }
  ~TnEstadoLinhasTrabalho() {
    try {
      ds_.SetFilter(filtro_);
      ds_.SetFiltered(filtrado_);
    } catch (...) {
    }
    ds_.EnableControls();
  }

 private:
  TnClientDataSet& ds_;
  std::string filtro_;
  bool filtrado_;
};

// A refused write of one attempt: a code another writer took meanwhile.
struct EnCodigoTomado : std::runtime_error {
  EnCodigoTomado(const std::string& texto, bool pessoa) : std::runtime_error(texto), pessoa(pessoa) {}
  bool pessoa;
};

}  // namespace

std::shared_ptr<iImpXMLPersistencia> TnRuvImpXMLPersistencia::New() {
  return std::make_shared<TnRuvImpXMLPersistencia>();
}

TnRuvImpXMLPersistencia::TnRuvImpXMLPersistencia() : FEhPersistenciaUnica(false) {}

iImpXMLPersistencia& TnRuvImpXMLPersistencia::SetarDataSet(TnClientDataSet& impXML) {
  FCDSImpXML = &impXML;
  return *this;
}

iImpXMLPersistencia& TnRuvImpXMLPersistencia::EhPersistenciaUnica() {
  FEhPersistenciaUnica = true;
  return *this;
}

void TnRuvImpXMLPersistencia::AoTomarCodigos(std::function<void(int)> f) { GanchoCodigos() = std::move(f); }

// ---------------------------------------------------------------- the run

void TnRuvImpXMLPersistencia::PersistirAdmissao() {
  if (!FCDSImpXML) throw std::logic_error("PersistirAdmissao sem as linhas de trabalho");
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  FEmpresa = PegarEmpresaAtiva();
  FUsuario = PegarCodigoUsuario();
  if (FEhPersistenciaUnica) FCPFUnico = SomenteDigitos(FCDSImpXML->FieldByName("CPF").ComoString());
  Checar(conexao);
  FCodigoOutraEmp = GarantirLinhasPadraoImpXML(conexao, FEmpresa);

  TnEstadoLinhasTrabalho estado(*FCDSImpXML);
  FCDSImpXML->SetFilter("ADMISSAO = 2");
  FCDSImpXML->SetFiltered(true);
  if (FCDSImpXML->IsEmpty()) return;
  for (int tentativa = 1;; ++tentativa) {
    try {
      Gravar(conexao, tentativa);
      return;
    } catch (const EnCodigoTomado& e) {
      if (tentativa >= kTentativasGravacaoImpXML)
        throw std::runtime_error(e.pessoa ? kMsgCodigoPessoaINS : kMsgCodigoContratoINS);
    }
    // Whoever took the code may not have committed yet: a moment for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

// One attempt: codes from the tables as they stand, every statement in one
// transaction. A key refused by the database rolls it all back and tells
// the caller to try again.
bool TnRuvImpXMLPersistencia::Gravar(TnDMConexao& conexao, int tentativa) {
  FSeqPessoa = static_cast<int>(PegarProximoCodigoSomente(conexao, "FUNCPESSOA", "CODIGOFUNCPESSOA")) - 1;
  FSeqContrato = static_cast<int>(PegarProximoCodigoSomente(conexao, "FUNCCONTRATO", "CODIGOFUNCCONTR",
                                                            "CODIGOEMPRESA = :E", {{"E", Pequeno(FEmpresa)}})) -
                 1;
  Carregar(conexao);
  FAgora = TnDataHora::Agora();
  if (GanchoCodigos()) GanchoCodigos()(tentativa);
  FBlocoComando = std::make_unique<TConvBlockCommand>(conexao);
  conexao.StartTransaction(1);
  try {
    for (FCDSImpXML->First(); !FCDSImpXML->Eof(); FCDSImpXML->Next()) {
      FPersistido = false;
      const std::string cpfGravado = FCDSImpXML->FieldByName("CPF").ComoString();
      const std::string cpf = SomenteDigitos(cpfGravado);
      if (FEhPersistenciaUnica && cpf != FCPFUnico) continue;
      const TnValor dataAdm = FCDSImpXML->FieldByName("DATAADM").Valor();
      const TnParametros p{{"E", Pequeno(FEmpresa)}, {"CPF", TnValor(cpf)}, {"D", dataAdm}};
      auto registro = conexao.Abrir(TnRuvSQLImpXMLPersistencia::SQLMatriculaAdmissao(), p, 1);
      const std::string matricula = registro->IsEmpty() ? std::string() : registro->FieldByName("MATRICULA").ComoString();
      TnValor tipoContrato;
      auto tipos = conexao.Abrir(TnRuvSQLImpXMLPersistencia::SQLTipoContratoAdmissao(),
                                 TnParametros{{"E", Pequeno(FEmpresa)}, {"CPF", TnValor(cpf)}, {"MAT", TnValor(matricula)}});
      for (tipos->First(); !tipos->Eof() && tipoContrato.EhNulo(); tipos->Next())
        tipoContrato = tipos->FieldByName("CODIGOTIPOCONTR").Valor();
      if (tipoContrato.EhNulo()) continue;  // its category has no contract type: stays ready
      GravarAdmissao(conexao, cpf, dataAdm.ComoData(), tipoContrato);
      if (FPersistido)
        conexao.Executar("UPDATE IMPXML SET ADMISSAO = 4 WHERE CODIGOEMPRESA = :E AND CPF = :CPF AND DATAADM = :D",
                         {{"E", Pequeno(FEmpresa)}, {"CPF", TnValor(cpfGravado)}, {"D", dataAdm}});
    }
    FBlocoComando->ExecutarTodos();
    conexao.Commit(1);
  } catch (const std::exception& e) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    FBlocoComando.reset();
    // Only the codes the run takes are tried again; any other refused key is
    // the caller's to see.
    if (ErroBanco(e) == ebChaveDuplicada) {
      std::string texto = e.what();
      for (char& ch : texto) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      if (texto.find("INTO FUNCPESSOA ") != std::string::npos) throw EnCodigoTomado(e.what(), true);
      if (texto.find("INTO FUNCCONTRATO ") != std::string::npos) throw EnCodigoTomado(e.what(), false);
    }
    throw;
  }
  FBlocoComando.reset();
  return true;
}

// ---------------------------------------------------------------- checks

void TnRuvImpXMLPersistencia::Parar(TnDMConexao& conexao, const std::string& titulo, const std::string& texto,
                                    const char* classe) {
  const int resposta = nMessageDlg(titulo + "\r\n\r\n" + texto + "\r\n\r\n" + NomeEmpresa(conexao, FEmpresa),
                                   TnTipoDialogo::Aviso, {kLegendaCadastrarImpXML});
  if (resposta == 0 && nFindClass(classe)) ShowForm(classe);
  if (EhHttp() || EhHttpExe()) CancelarOperacao(kMsgOperacaoAbortadaImpXML);
  Abort();
}

void TnRuvImpXMLPersistencia::Checar(TnDMConexao& conexao) {
  const TnParametros empresa{{"E", Pequeno(FEmpresa)}};
  const auto tem = [&](const std::string& sql, const TnParametros& p) { return !conexao.Abrir(sql, p, 1)->IsEmpty(); };
  for (const auto& [tabela, nome] : {std::pair{"CFGEMPRESARUV", "Empresa"}, std::pair{"ESOCIALCFG", "E-Social - Configuração"},
                                     std::pair{"LOCALCONTABIL", "Local Contábil"}})
    if (!tem(std::string("SELECT 1 FROM ") + tabela + " WHERE CODIGOEMPRESA = :E", empresa))
      Parar(conexao, kTituloConfiguracoesPendentesImpXML,
            std::string(kMsgEmpresaPendenteImpXML) + kMsgCadastroPendenteImpXML + nome, kClasseConfigurador);
  for (const TnEstabelecimentoEmpresa& estab : EstabelecimentosDaEmpresa(conexao, FEmpresa)) {
    const TnParametros p{{"E", Pequeno(FEmpresa)}, {"F", Pequeno(estab.codigo)}};
    if (!tem("SELECT 1 FROM CFGESTABRUV WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F", p) ||
        !tem("SELECT 1 FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F AND TIPOCONTA = 2", p)) {
      std::string texto = kMsgFilialPendenteImpXML;
      texto.replace(texto.find("%s"), 2, estab.nome);
      Parar(conexao, kTituloConfiguracoesPendentesImpXML, texto, kClasseConfigurador);
    }
  }
  auto certificado = conexao.Abrir(
      "SELECT CASE WHEN E.UTILIZAROUTORGA = '1' THEN C.CERTIFDIGITAL ELSE E.CERTIFDIGITAL END AS CERTIFDIGITAL "
      "FROM ESOCIALCFG E LEFT JOIN OUTORGADO O ON O.CODIGOEMPRESA = E.CODIGOEMPRESA LEFT JOIN CERTIFICADOOUTORGA C "
      "ON C.CODIGOCERTIFICADOOUTORGA = O.CODIGOCERTIFICADOOUTORGA WHERE E.CODIGOEMPRESA = :E AND "
      "((E.UTILIZAROUTORGA = '1' AND C.CERTIFDIGITALVENC > :AGORA) OR (E.UTILIZAROUTORGA = '0' AND "
      "E.CERTIFDIGITALVENC > :AGORA))",
      TnParametros{{"E", Pequeno(FEmpresa)}, {"AGORA", TnValor(TnDataHora::Agora())}});
  bool valido = false;
  for (certificado->First(); !certificado->Eof() && !valido; certificado->Next())
    valido = !Vazio(certificado->FieldByName("CERTIFDIGITAL").ComoString());
  if (!valido) Parar(conexao, kTituloCertificadoPendenteImpXML, kMsgCertificadoPendenteImpXML, kClasseCertificado);
  if (!FEhPersistenciaUnica) return;
  auto semTipo = conexao.Abrir(TnRuvSQLImpXMLPersistencia::SQLCategoriasSemTipoContrato(),
                               TnParametros{{"E", Pequeno(FEmpresa)}, {"CPF", TnValor(FCPFUnico)}}, 1);
  if (!semTipo->IsEmpty()) {
    std::string texto = kMsgTipoContratoImpXML;
    texto.replace(texto.find("%s"), 2, semTipo->FieldByName("CODCATEG").ComoString());
    Parar(conexao, kTituloTipoContratoImpXML, texto, kClasseTipoContrato);
  }
}

// ---------------------------------------------------------------- the imported rows

void TnRuvImpXMLPersistencia::Carregar(TnDMConexao& conexao) {
  TnParametros p{{"E", Pequeno(FEmpresa)}};
  if (FEhPersistenciaUnica) p.Adicionar("CPF", TnValor(FCPFUnico));
  const bool porCPF = FEhPersistenciaUnica;
  using S = TnRuvSQLImpXMLPersistencia;
  FCDSGeral = LinhasDe(*conexao.Abrir(S::SQLAdmissoes(porCPF), p));
  FCDSDependentes.clear();
  for (TnLinha& l : LinhasDe(*conexao.Abrir(S::SQLDependentes(porCPF), p))) FCDSDependentes.emplace(Texto(l, "ID"), l);
  FCDSRelacCargos.clear();
  for (TnLinha& l : LinhasDe(*conexao.Abrir(S::SQLRelacCargos(porCPF), p))) FCDSRelacCargos.emplace(Texto(l, "ID"), l);
  FCDSRelacEscala.clear();
  for (TnLinha& l : LinhasDe(*conexao.Abrir(S::SQLRelacEscala(porCPF), p))) FCDSRelacEscala.emplace(Texto(l, "ID"), l);
  FCDSSalario.clear();
  for (TnLinha& l : LinhasDe(*conexao.Abrir(S::SQLSalario(porCPF), p))) FCDSSalario.emplace(Texto(l, "ID"), l);
  FCDSFuncPessoa.clear();
  for (const TnLinha& l : LinhasDe(*conexao.Abrir(S::SQLFuncPessoa())))
    FCDSFuncPessoa.emplace(SomenteDigitos(Texto(l, "CPFFUNC")), Campo(l, "CODIGOFUNCPESSOA").ComoInteger());
}

void TnRuvImpXMLPersistencia::Inserir(const char* tabela, const TnLinha& valores) {
  const TnTabelaDef& def = TnDicionario::Instancia()->PegarTabela(tabela);
  auto g = TnSQLGenerator::New(tabela, TnSQLGenerator::kInsert);
  for (const auto& [coluna, valor] : valores) {
    const TnColunaDef* col = def.Coluna(coluna);
    if (!col) throw std::logic_error(std::string(tabela) + " não tem a coluna " + coluna);
    if (valor.EhNulo()) continue;  // left to the column's default
    TnValor v = valor;
    if (col->tipo.tipo == TnTipoCampo::String || col->tipo.tipo == TnTipoCampo::FixedChar)
      v = TnValor(Cortar(valor.ComoString(), col->tipo.tamanho));
    g->Campo(coluna, v.Converter(col->tipo), col->tipo.tipo);
  }
  g->AdicionarEm(*FBlocoComando);
}

TnLinha TnRuvImpXMLPersistencia::DoContrato(int contrato, TnLinha linha) const {
  linha["CODIGOEMPRESA"] = Pequeno(FEmpresa);
  linha["CODIGOFUNCCONTR"] = Inteiro(contrato);
  return linha;
}

TnLinha TnRuvImpXMLPersistencia::Auditado(int contrato, TnLinha linha) const {
  linha["ORIGEMDADO"] = Pequeno(kOrigemImportado);
  linha["CODIGOUSUARIO"] = Pequeno(FUsuario);
  linha["DATAHORALCTO"] = TnValor(FAgora);
  return DoContrato(contrato, std::move(linha));
}

// ---------------------------------------------------------------- one admission

void TnRuvImpXMLPersistencia::GravarAdmissao(TnDMConexao& conexao, const std::string& cpf, TnData dataAdm,
                                             const TnValor& tipoContrato) {
  std::vector<const TnLinha*> linhas;
  for (const TnLinha& l : FCDSGeral)
    if (Campo(l, "CODIGOEMPRESA").ComoInteger() == FEmpresa && Texto(l, "CPFFUNC") == cpf &&
        Campo(l, "DATAADM").ComoData() == dataAdm)
      linhas.push_back(&l);
  if (linhas.empty()) return;
  int pessoa = 0;
  if (auto it = FCDSFuncPessoa.find(cpf); it != FCDSFuncPessoa.end()) {
    pessoa = it->second;
  } else {
    pessoa = GravarPessoa(conexao, FCDSImpXML->FieldByName("CPF").ComoString(), *linhas.front());
    FCDSFuncPessoa.emplace(cpf, pessoa);
  }
  std::set<std::string> chaves;
  for (const TnLinha* adm : linhas) {
    const std::string matricula = Texto(*adm, "MATRICULAESOCIAL");
    if (chaves.count(Vazio(matricula) ? std::to_string(FSeqContrato) : matricula)) continue;
    GravarContrato(conexao, pessoa, *adm, tipoContrato);
    chaves.insert(Vazio(matricula) ? std::to_string(FSeqContrato) : matricula);
  }
  FPersistido = true;
}

int TnRuvImpXMLPersistencia::GravarPessoa(TnDMConexao& conexao, const std::string& cpf, const TnLinha& adm) {
  const int codigo = ++FSeqPessoa;
  const std::string uf = Texto(adm, "UF");
  const bool ufConhecida =
      !uf.empty() && !conexao.Abrir("SELECT 1 FROM ESTADO WHERE SIGLAESTADO = :UF", {{"UF", TnValor(uf)}}, 1)->IsEmpty();
  TnValor municipio;
  if (ufConhecida && !Campo(adm, "CODMUNIC").EhNulo()) {
    auto m = conexao.Abrir("SELECT CODIGOMUNIC FROM MUNICIPIO WHERE SIGLAESTADO = :UF AND CODIGOFEDERAL = :IBGE",
                           {{"UF", TnValor(uf)}, {"IBGE", Campo(adm, "CODMUNIC")}}, 1);
    if (!m->IsEmpty()) municipio = m->FieldByName("CODIGOMUNIC").Valor();
  }
  // The layout names no place of birth: the default state and municipality.
  const std::string fone = SomenteDigitos(Texto(adm, "FONEPRINC"));
  const TnValor nascimento = Campo(adm, "DTNASCTO");
  Inserir("FUNCPESSOA",
          {{"CODIGOFUNCPESSOA", Inteiro(codigo)},
           {"CPFFUNC", TnValor(cpf)},
           {"NOMEFUNC", Campo(adm, "NMTRAB")},
           {"NOMESOCIAL", Campo(adm, "NMSOC")},
           {"DATANASC", nascimento.EhNulo() ? TnValor(Dia(1900, 1, 1)) : nascimento},
           {"SEXO", Pequeno(Sexo(Texto(adm, "SEXO")))},
           {"RACACOR", Pequeno(RacaCor(Campo(adm, "RACACOR")))},
           {"ESTADOCIVIL", Campo(adm, "ESTCIV").EhNulo() ? Pequeno(1) : Campo(adm, "ESTCIV")},
           {"GRAUINSTR", Numero(Texto(adm, "GRAUINSTR")).EhNulo() ? Pequeno(1) : Numero(Texto(adm, "GRAUINSTR"))},
           {"NACIONALIDADE", Pequeno(Nacionalidade(Texto(adm, "PAISNAC")))},
           {"PAISORIGEM", Numero(Texto(adm, "PAISNASCTO"))},
           {"BRPDHPPP", Pequeno(0)},
           {"SIGLAESTADONASC", TnValor(kSiglaEstadoImportacao)},
           {"CODIGOMUNICNASC", Pequeno(kCodigoMunicipioImportacao)},
           {"SIGLAESTADORG", TnValor(kSiglaEstadoImportacao)},
           {"SIGLAESTADO", TnValor(ufConhecida ? uf : std::string(kSiglaEstadoImportacao))},
           {"CODIGOMUNIC", municipio},
           {"ENDERFUNC", Campo(adm, "DSCLOGRAD")},
           {"NUMEROENDER", Numero(Texto(adm, "NRLOGRAD"))},
           {"COMPLENDER", Campo(adm, "COMPLEMENTO")},
           {"BAIRROFUNC", Campo(adm, "BAIRRO")},
           {"CODIGOPOSTAL", Campo(adm, "CODPOSTAL")},
           {"CEPFUNC", Texto(adm, "CEP").empty() ? TnValor() : TnValor(FormatarConteudoMascara(Texto(adm, "CEP"), kMascaraCEP))},
           {"ENDERELETR", Campo(adm, "EMAILPRINC")},
           {"DDDFONE", fone.size() >= 10 ? Numero(fone.substr(0, 2)) : TnValor()},
           {"NUMEROFONE", fone.size() >= 10 ? Numero(fone.substr(2)) : Numero(fone)},
           {"DEFFISICA", SimNao(adm, "DEFFISICA")},
           {"DEFVISUAL", SimNao(adm, "DEFVISUAL")},
           {"DEFAUDITIVA", SimNao(adm, "DEFAUDITIVA")},
           {"DEFMENTAL", SimNao(adm, "DEFMENTAL")},
           {"DEFINTELECTUAL", SimNao(adm, "DEFINTELECTUAL")},
           {"DEFREABILITADO", SimNao(adm, "REABREADAP")},
           {"DEFCOTA", SimNao(adm, "INFOCOTA")},
           {"DEFOBS", Campo(adm, "OBSERVACAO")}});
  return codigo;
}

void TnRuvImpXMLPersistencia::GravarContrato(TnDMConexao& conexao, int pessoa, const TnLinha& adm,
                                             const TnValor& tipoContrato) {
  const int contrato = ++FSeqContrato;
  const TnData inicio = Campo(adm, "DATAADM").ComoData();
  const std::string matricula = Texto(adm, "MATRICULAESOCIAL");
  auto tipo = conexao.Abrir("SELECT TIPOCONTR, CATEGORIA FROM TIPOCONTRATO WHERE CODIGOTIPOCONTR = :T",
                            {{"T", tipoContrato}}, 1);
  const std::string vinculo = tipo->IsEmpty() ? std::string() : tipo->FieldByName("TIPOCONTR").ComoString();
  const std::string categoria = tipo->IsEmpty() ? std::string() : tipo->FieldByName("CATEGORIA").ComoString();
  TnLinha c = Auditado(contrato, {{"CODIGOFUNCPESSOA", Inteiro(pessoa)},
                            {"MATRICULAESOCIAL", TnValor(Vazio(matricula) ? std::to_string(contrato) : matricula)},
                            {"CODIGOTIPOCONTR", tipoContrato},
                            {"CATEGESOCIAL", Campo(adm, "CATEGESOCIAL")},
                            {"DATAADM", TnValor(inicio)},
                            {"DATAOPCAOFGTS", TnValor(inicio)},
                            {"OPTANTEFGTS", TnValor("1")},
                            {"TIPOVINCULO", TnValor(vinculo.empty() ? "10" : vinculo)},
                            {"CATEGORIA", TnValor(categoria.empty() ? "01" : categoria)},
                            {"CODIGOSIT", Pequeno(1)},
                            {"ANTECIPDECIMOTERCEIROEFERIAS", TnValor("0")},
                            {"RECEBE13SAL", TnValor("1")},
                            {"RECEBEADTO", Pequeno(3)},
                            {"PERCADTO", Pequeno(0)},
                            {"FORMACALCULO", Pequeno(1)},
                            {"PERPGTO", Pequeno(1)},
                            {"MODOPGTO", Pequeno(3)},
                            {"PREVTERMAFASTVT", TnValor("0")},
                            {"EMITECARTAO", TnValor("0")},
                            {"PARTICPAT", TnValor("0")},
                            {"POSSUIALVARA", TnValor("0")},
                            {"UTILIZATRESSA", TnValor("0")},
                            {"INDICATPRIMEMP", TnValor("0")},
                            {"TIPOINSCRSEFIP", Pequeno(0)},
                            {"STATUSSINCKIV", Pequeno(0)},
                            {"REGIMETRAB", Campo(adm, "TPREGTRAB")},
                            {"REGIMEPREV", Campo(adm, "TPREGPREV")}});
  if (Campo(adm, "CATEGESOCIAL").ComoInteger() == 901) c["INSTITUICAOENSINO"] = Inteiro(FCodigoOutraEmp);
  if (Campo(adm, "TPCONTR").ComoInteger() == 2 && !Campo(adm, "DTTERM").EhNulo())
    c["DIACONTREXP"] = Pequeno(Campo(adm, "DTTERM").ComoData().Dias() - inicio.Dias() + 1);
  Inserir("FUNCCONTRATO", c);

  Inserir("FUNCLEGAIS", DoContrato(contrato, {{"DATAINICIAL", TnValor(inicio)}, {"CODIGOMOTIVO", Pequeno(1)}}));
  // The first acquisition period as the vacation rules give every period.
  TnRuvUtilFeriasDataLimite periodo;
  periodo.DataInicio = inicio;
  periodo.CalcularDatasPeriodoAquisitivo();
  Inserir("PERIODOAQUIS", Auditado(contrato, {{"DATAINICIAL", TnValor(inicio)},
                                        {"DATAFINAL", TnValor(periodo.DataFinalPeriodo())},
                                        {"SITPERIODO", Pequeno(1)},
                                        {"DIASJAPAGOS", Pequeno(0)},
                                        {"DIASABONO", Pequeno(0)},
                                        {"DIASFALTAS", Pequeno(0)},
                                        {"DIASAFAST", Pequeno(0)},
                                        {"DIASLICREM", Pequeno(0)},
                                        {"DIASLICMATERN", Pequeno(0)},
                                        {"DIASSERVMILIT", Pequeno(0)},
                                        {"DATALIMPGTO", TnValor(periodo.DataLimite())}}));
  Inserir("FUNCSEGURO", DoContrato(contrato, {{"DATAINICIAL", TnValor(inicio)}, {"CODIGOSEGURO", Pequeno(0)}}));
  Inserir("FUNCSEGUROPROP", DoContrato(contrato, {{"DATAINICIAL", TnValor(inicio)}, {"CODIGOSEGURO", Pequeno(0)}}));
  auto local = conexao.Abrir("SELECT MIN(CODIGOLOCALCTB) AS L FROM LOCALCONTABIL WHERE CODIGOEMPRESA = :E",
                             {{"E", Pequeno(FEmpresa)}});
  Inserir("FUNCLOCALCTB", Auditado(contrato, {{"DATAOPCAO", TnValor(inicio)},
                                        {"CODIGOLOCALCTB", local->FieldByName("L").Valor()},
                                        {"LOCALCTBRATEIO", Pequeno(1)}}));
  GravarDependentes(adm, contrato);
  GravarCargo(conexao, adm, contrato);
  // The establishment of the employer's inscription when the company has it,
  // else the head office; its first analytic unit.
  auto estab = conexao.Abrir(
      "SELECT O.CODIGOESTAB, O.CLASSIFORGAN FROM ORGANOGRAMA O JOIN ESTAB F ON F.CODIGOEMPRESA = O.CODIGOEMPRESA AND "
      "F.CODIGOESTAB = O.CODIGOESTAB WHERE O.CODIGOEMPRESA = :E AND O.TIPOCONTA = 2 ORDER BY CASE WHEN "
      "F.INSCRFEDERAL LIKE :RAIZ THEN 0 ELSE 1 END, O.CODIGOESTAB, O.CLASSIFORGAN",
      {{"E", Pequeno(FEmpresa)},
       {"RAIZ", TnValor(FormatarConteudoMascara(Texto(adm, "NRINSC"), "99.999.999") + "%")}},
      1);
  Inserir("FUNCLOCAL", Auditado(contrato, {{"DATATRANSF", TnValor(inicio)},
                                     {"CODIGOESTAB", estab->FieldByName("CODIGOESTAB").Valor()},
                                     {"CLASSIFORGAN", estab->FieldByName("CLASSIFORGAN").Valor()},
                                     {"CODIGOMOTIVO", Pequeno(1)},
                                     {"DATAHORACADAST", TnValor(FAgora)},
                                     {"TIPOADMRAIS", Pequeno(1)},
                                     {"TIPOADMCAGED", TnValor("10")},
                                     {"TIPOTRANSF", Pequeno(1)},
                                     {"TIPOADM", Pequeno(1)},
                                     {"INDICATADM", Pequeno(1)}}));
  GravarEscala(conexao, adm, contrato);
  GravarSalarios(adm, contrato);
  Inserir("FUNCCTPS", DoContrato(contrato, {{"DATAINICIAL", TnValor(inicio)}, {"UTILIZACARTEIRADIGITAL", TnValor("1")}}));
  Inserir("FUNCADICIONAL", Auditado(contrato, {{"DATAINICIAL", TnValor(inicio)},
                                         {"AGENTENOCIVO", TnValor("00")},
                                         {"JAEXPOSTO", TnValor("0")},
                                         {"PERCINSALUB", Pequeno(0)},
                                         {"PERCPERICUL", Pequeno(0)},
                                         {"PERCTRANSF", Pequeno(0)}}));
  GravarSindicato(conexao, adm, contrato);
}

// The parents when named (the filiation the worker's registry shows), then
// the imported dependants by what their layout codes mean
// (nImpXMLCodigosFolha_U); the layout names no parents, and no dependant is
// made up for an unnamed one.
void TnRuvImpXMLPersistencia::GravarDependentes(const TnLinha& adm, int contrato) {
  int codigo = 0;
  const auto linha = [&](TnLinha l) {
    l["CODIGODEPEND"] = Pequeno(++codigo);
    return Auditado(contrato, std::move(l));
  };
  const auto genitor = [&](const std::string& nome, int sexo) {
    Inserir("DEPENDENTE", linha({{"NOMEDEPEND", TnValor(nome)},
                                 {"DATANASC", TnValor(Dia(1900, 1, 1))},
                                 {"PARENTESCO", TnValor("03")},
                                 {"SEXO", Pequeno(sexo)},
                                 {"ESTADOCIVIL", Pequeno(2)},
                                 {"GRAUINSTR", Pequeno(7)},
                                 {"IDADELIMSALFAM", Pequeno(0)},
                                 {"IDADELIMIR", Pequeno(0)},
                                 {"FORMACONTROLEIR", Pequeno(1)},
                                 {"NACIONALIDADE", Pequeno(10)},
                                 {"FUMANTE", TnValor("0")},
                                 {"CONSOMEALCOOL", TnValor("0")}}));
  };
  if (const std::string mae = Texto(adm, "NMMAE"); !Vazio(mae)) genitor(mae, 2);
  if (const std::string pai = Texto(adm, "NMPAI"); !Vazio(pai)) genitor(pai, 1);
  const auto [de, ate] = FCDSDependentes.equal_range(Texto(adm, "ID"));
  for (auto it = de; it != ate; ++it) {
    const TnLinha& d = it->second;
    const TnData nascimento = Campo(d, "DTNASCTO").ComoData();
    const std::string cpfDep = SomenteDigitos(Texto(d, "CPFDEP"));
    const TnDependenteImportado dep = DependenteImportado(Texto(d, "TPDEP"), Texto(d, "DEPIRRF") == "S", nascimento);
    Inserir("DEPENDENTE", linha({{"NOMEDEPEND", Campo(d, "NMDEP")},
                                 {"CPFDEPEND", cpfDep.empty() ? TnValor() : TnValor(FormatarInscrFederal(tifCPF, cpfDep))},
                                 {"DATANASC", TnValor(nascimento)},
                                 {"PARENTESCO", TnValor(dep.parentesco)},
                                 {"DESCRDEP", Campo(d, "DESCRDEP")},
                                 {"INCAPAZTRABALHAR", SimNao(d, "INCTRAB")},
                                 {"SEXO", Pequeno(Sexo(Texto(d, "SEXODEP")))},
                                 {"ESTADOCIVIL", Pequeno(1)},
                                 {"GRAUINSTR", Pequeno(1)},
                                 {"IDADELIMSALFAM", Pequeno(Texto(d, "DEPSF") == "S" ? 14 : 0)},
                                 {"IDADELIMIR", Pequeno(dep.idadeLimiteIR)},
                                 {"EHDEPENDENTEIR", TnValor(dep.dependenteIR ? "1" : "0")},
                                 {"FORMACONTROLEIR", Pequeno(1)},
                                 {"NACIONALIDADE", Pequeno(10)},
                                 {"FUMANTE", TnValor("0")},
                                 {"CONSOMEALCOOL", TnValor("0")},
                                 {"DATAFIMIR", dep.fimIR.EhZero() ? TnValor() : TnValor(dep.fimIR)}}));
  }
}

void TnRuvImpXMLPersistencia::GravarCargo(TnDMConexao& conexao, const TnLinha& adm, int contrato) {
  auto it = FCDSRelacCargos.find(Texto(adm, "ID"));
  if (it == FCDSRelacCargos.end()) return;
  const TnLinha& r = it->second;
  const TnValor cargo = CargoRelacionado(conexao, FEmpresa, {Texto(r, "CODCARGO"), Texto(r, "NMCARGO"), Texto(r, "CBOCARGO")});
  if (cargo.EhNulo()) return;
  TnValor funcao;
  if (!Texto(r, "CODFUNCAO").empty() || !Texto(r, "NMFUNCAO").empty())
    funcao = CargoRelacionado(conexao, FEmpresa, {Texto(r, "CODFUNCAO"), Texto(r, "NMFUNCAO"), Texto(r, "CBOFUNCAO")});
  Inserir("FUNCCARGO", Auditado(contrato, {{"DATAINICIAL", Campo(adm, "DATAADM")},
                        {"CODIGOCARGO", cargo},
                        {"CODIGOFUNCAO", funcao.EhNulo() ? Inteiro(0) : funcao},
                        {"CODIGOMOTIVO", Pequeno(1)}}));
}

void TnRuvImpXMLPersistencia::GravarEscala(TnDMConexao& conexao, const TnLinha& adm, int contrato) {
  auto it = FCDSRelacEscala.find(Texto(adm, "ID"));
  if (it == FCDSRelacEscala.end()) return;
  const TnLinha& r = it->second;
  TnEscalaImportada escala;
  escala.qtdHrsSem = Campo(r, "QTDHRSSEM").EhNulo() ? 0 : Campo(r, "QTDHRSSEM").ComoInt64();
  escala.tpJornada = Campo(r, "TPJORNADA").EhNulo() ? -1 : Campo(r, "TPJORNADA").ComoInteger();
  escala.tmpParc = Campo(r, "TMPPARC").EhNulo() ? -1 : Campo(r, "TMPPARC").ComoInteger();
  escala.dscJorn = Texto(r, "DSCJORN");
  const TnValor codigo = EscalaRelacionada(conexao, FEmpresa, escala);
  Inserir("FUNCESCALA", Auditado(contrato, {{"DATAINICIAL", Campo(adm, "DATAADM")},
                         {"CODIGOESCALA", codigo.EhNulo() ? Pequeno(kCodigoEscalaImportacao) : codigo},
                         {"CODIGOMOTIVO", Pequeno(1)},
                         {"REGIMEJOR", Campo(r, "TPREGJOR").EhNulo() ? Pequeno(1) : Campo(r, "TPREGJOR")},
                         {"TIPOJORNADA", Campo(r, "TPJORNADA")},
                         {"DESCRTIPOJORNADA", Campo(r, "DSCJORN")},
                         {"TEMPOPARCIAL", Campo(r, "TMPPARC").EhNulo() ? Pequeno(0) : Campo(r, "TMPPARC")}}));
}

void TnRuvImpXMLPersistencia::GravarSalarios(const TnLinha& adm, int contrato) {
  int seq = 0;
  const auto [de, ate] = FCDSSalario.equal_range(Texto(adm, "ID"));
  for (auto it = de; it != ate; ++it) {
    const TnLinha& s = it->second;
    if (Campo(s, "VRSALFX").EhNulo()) continue;
    const TnSalarioImportado salario = SalarioImportado(Campo(s, "UNDSALFIXO"), Campo(s, "VRSALFX").ComoDecimal());
    Inserir("FUNCSALARIO", Auditado(contrato, {{"DATAINICIAL", Campo(adm, "DATAADM")},
                            {"SEQ", Pequeno(++seq)},
                            {"CODIGOMOTIVO", Pequeno(1)},
                            {"TIPOSALARIO", Pequeno(salario.tipoSalario)},
                            {"VALORSAL", TnValor(salario.valor)},
                            {"DESCRSAL", Campo(s, "DSCSALVAR")},
                            {"PERCAUMENTO", Pequeno(0)},
                            {"COMPLSAL", Pequeno(0)},
                            {"ANTECSAL", Pequeno(0)},
                            {"SALCARNE", Pequeno(0)}}));
  }
}

void TnRuvImpXMLPersistencia::GravarSindicato(TnDMConexao& conexao, const TnLinha& adm, int contrato) {
  const std::string cnpj = Texto(adm, "CNPJSINDCATEGPROF");
  const TnValor sindicato = cnpj.empty() ? TnValor() : SindicatoRelacionado(conexao, FEmpresa, cnpj);
  if (sindicato.EhNulo()) return;
  Inserir("FUNCSINDICATO", Auditado(contrato, {{"DATAINICIAL", Campo(adm, "DATAADM")},
                            {"CODIGOSIND", sindicato},
                            {"SINDICALIZADO", TnValor("0")},
                            {"DESCMENSSIND", TnValor("0")},
                            {"DESCCUSTCONFED", TnValor("1")},
                            {"DESCTAXAASSIST", TnValor("1")},
                            {"MESTAXAASSISTENCIAL", Pequeno(Campo(adm, "DATAADM").ComoData().Mes())},
                            {"DESCONTAREVSAL", TnValor("0")},
                            {"DESCCONTRIBSIND", TnValor("1")},
                            {"DESCANOADMISSAO", TnValor("1")},
                            {"MESCONTRIBSIND", Pequeno(3)}}));
}

}  // namespace corvane
