#include "nRuvDMeSocialRetorno_U.h"

#include <memory>

#include "frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nMetaclassesRegistradas_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

namespace {

// The action of a return module: payroll only, no menu entry, no right.
constexpr TnFatosClasse Acao(std::string_view tabela, TnCategoriaMenu categoria, std::string_view caption, int ordem,
                             int imagem, int tipo = kTipoClasseCadastro) {
  return {.categoria = categoria,
          .caption = caption,
          .ordem = ordem,
          .direito = TnDireitoClasse::NaoControlado,
          .imageIndex = imagem,
          .tipoObjeto = tipo,
          .tabela = tabela,
          .criarMenu = false};
}

// The pieces of a module row that vary.
struct TnDescricao {
  std::string_view nome, tabela, colunas;
  std::string_view ordem = {}, chave = {}, titulo = {}, par = {};
};

constexpr TnModuloRetornoESocial Cadastro(TnDescricao d, TnCategoriaMenu categoria, std::string_view caption,
                                          int ordem, int imagem = -1) {
  return {.nome = d.nome,
          .tabela = d.tabela,
          .colunas = d.colunas,
          .ordem = d.ordem,
          .chave = d.chave,
          .titulo = d.titulo,
          .par = d.par,
          .fatos = Acao(d.tabela, categoria, caption, ordem, imagem)};
}

// The lookup twin of an editing row: its table, statement and key, its own
// name and action; `grade`: shown in the lookup grid with changes not logged.
constexpr TnModuloRetornoESocial Twin(const TnModuloRetornoESocial& cadastro, std::string_view nome,
                                      std::string_view titulo, TnCategoriaMenu categoria, std::string_view caption,
                                      int ordem, int imagem, bool grade, int tipo = kTipoClasseConsulta) {
  TnModuloRetornoESocial t = cadastro;
  t.nome = nome;
  t.titulo = titulo;
  t.par = cadastro.nome.substr(1);
  t.gradeConsulta = grade;
  t.fatos = Acao(cadastro.tabela, categoria, caption, ordem, imagem, tipo);
  return t;
}

constexpr std::string_view kIdentidade = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO";
constexpr std::string_view kEventoPrimeiro = "SEQEVENTO;CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;EVENTO";
constexpr std::string_view kOrdemEventoPrimeiro = "SEQEVENTO, CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO";

constexpr TnCategoriaMenu kRet = menu::kRetornosESocial;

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

const TnModuloRetornoESocial kModulos[] = {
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
};
// clang-format on

// Registers one module under its name: a twin of kind 2 creates the generic
// lookup module, every other the generic editing module.
class TnMetaClasseRetorno : public TnMetaClasse {
 public:
  explicit TnMetaClasseRetorno(const TnModuloRetornoESocial& m) : TnMetaClasse(std::string(m.nome), &m.fatos) {}
  std::unique_ptr<TnDM> Criar() const override {
    if (PegarTipoObjeto() == kTipoClasseConsulta) return std::make_unique<TnRuvDCeSocialRetorno>();
    return std::make_unique<TnRuvDMeSocialRetorno>();
  }
};

TnMetaclassesRegistradas& Metaclasses() {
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

std::span<const TnModuloRetornoESocial> ModulosRetornoESocial() { return kModulos; }

const TnModuloRetornoESocial* ModuloRetornoDaClasse(std::string_view classe) {
  for (const TnModuloRetornoESocial& m : kModulos)
    if (IguaisSemCaixa(m.nome, classe)) return &m;
  return nullptr;
}

std::string SelecaoRetorno(const TnModuloRetornoESocial& m) {
  std::string sql = "SELECT " + ComAlias(m.colunas) + " FROM " + std::string(m.tabela) + " t_t";
  if (!m.ordem.empty()) sql += " ORDER BY " + ComAlias(m.ordem);
  return sql;
}

const TnModuloRetornoESocial& TnRuvDMeSocialRetorno::Modulo() const { return ModuloDe(*this); }
std::string TnRuvDMeSocialRetorno::TextoSQL() const { return SelecaoRetorno(Modulo()); }
std::string TnRuvDMeSocialRetorno::ChavePrimaria() const { return ChaveDeclarada(*this, Modulo()); }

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
    Metaclasses().Registrar(std::make_unique<TnMetaClasseRetorno>(m));
}

void RemoverClasses() { Metaclasses().RemoverTodas(); }

const fw::TnUnidadeModulo kUnidade({.aoIniciar = RegistrarClasses, .aoFinalizar = RemoverClasses});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialRetorno_U
