#include "nRuvDMImpXMLGravar_U.h"

#include <memory>
#include <set>

#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nCodigoLivre_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLGenerator_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

TnParametros ParametroEmpresa(int codigoEmpresa) {
  return TnParametros{{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(codigoEmpresa))}};
}

// What tells two staging rows of one run apart: every value they write.
std::string Conteudo(const TnLinhaGravar& linha) {
  std::string texto = std::to_string(linha.contrato);
  for (const TnColunasGravar* grupo : {&linha.colunas, &linha.seImportada})
    for (const auto& [coluna, valor] : *grupo)
      texto += '\x1f' + coluna + '=' + (valor.EhNulo() ? std::string("\x1e") : valor.ComoString());
  return texto;
}

// The previous imported row: the last row of the run given status 2.
struct TnAnteriorImportada {
  bool existe = false;
  std::string comparacao;
};

TnStatusGravarImpXML StatusDaLinha(const TnLinhaGravar& linha, TnAnteriorImportada& anterior) {
  if (!linha.relacionado) return TnStatusGravarImpXML::sgNaoRelacionado;
  if (anterior.existe && anterior.comparacao == linha.comparacao) return TnStatusGravarImpXML::sgDuplicado;
  anterior = {true, linha.comparacao};
  return TnStatusGravarImpXML::sgImportar;
}

}  // namespace

const char* CorStatusGravarImpXML(std::int64_t status) {
  switch (status) {
    case 1: return "#E7505A";
    case 2: return "#564FC1";
    case 3: return "#FFC107";
    case 4: return "#28A745";
    default: return "";
  }
}

const TnValor& ValorColunaGravar(const TnLinhaGravar& linha, std::string_view coluna) {
  static const TnValor kNulo;
  for (const TnColunasGravar* grupo : {&linha.colunas, &linha.seImportada})
    for (const auto& [nome, valor] : *grupo)
      if (IguaisSemCaixa(nome, coluna)) return valor;
  return kNulo;
}

TnLinhaGravar LinhaDaAlteracao(const TnClientDataSet& selecionada) {
  TnLinhaGravar linha;
  linha.contrato = selecionada.FieldByName("CODIGOFUNCCONTR").Valor().ComoInteger();
  linha.data = selecionada.FieldByName("DTALTERACAO").Valor();
  linha.colunas = {{"NOMEFUNC", selecionada.FieldByName("COLABORADOR").Valor()}, {"DATAINICIAL", linha.data}};
  return linha;
}

std::string TextoGravar(const TnClientDataSet& ds, const char* coluna) {
  const TnValor v = ds.FieldByName(coluna).Valor();
  return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString()));
}

bool CodigoRelacionado(const TnValor& codigo) {
  if (codigo.EhNulo()) return false;
  if (codigo.Tipo() == TnTipoCampo::String && ApararEspacos(codigo.ComoString()).empty()) return false;
  return codigo.ComoInt64() > 0;
}

void TnRuvDMImpXMLGravar::SetWizardControl(IWizardControl* controle) {
  FWizardControl = controle;
  if (FWizardControl) FWizardControl->RegistrarProximo(*this, [this] { DoNextItem(); });
}

std::string TnRuvDMImpXMLGravar::ChavePrimaria() const {
  return Sequenciada() ? kChaveGravarSequenciada : kChaveGravarAlteracao;
}

std::string TnRuvDMImpXMLGravar::CorDaLinha(int linha) const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnValor status = ds.Valor(linha, ds.FieldByName("STATUS").Indice());
  return status.EhNulo() ? std::string() : CorStatusGravarImpXML(status.ComoInt64());
}

// The staging run: the alterations the page selects, less those already
// staged, each inserted with its status; one batch in one transaction 1.
void TnRuvDMImpXMLGravar::Show() {
  TnDMConexao& conexao = Contexto().Conexao();
  const int empresa = PegarEmpresaAtiva();
  const std::string tabela = TabelaPrincipal();
  const TnParametros parametros = ParametroEmpresa(empresa);
  std::int32_t seq = Sequenciada()
                         ? PegarProximoCodigoInt(conexao, tabela, "SEQ", "CODIGOEMPRESA = :CODIGOEMPRESA", parametros)
                         : 0;
  std::unique_ptr<TnClientDataSet> estagiadas =
      conexao.Abrir("SELECT * FROM " + tabela + " WHERE CODIGOEMPRESA = :CODIGOEMPRESA", parametros);
  AntesGravar(conexao, empresa);
  std::unique_ptr<TnClientDataSet> selecionadas = conexao.Abrir(SelecaoGravar(), parametros);

  const char* colunaData = ColunaData();
  const auto jaEstagiada = [&](const TnLinhaGravar& linha) {
    for (estagiadas->First(); !estagiadas->Eof(); estagiadas->Next())
      if (estagiadas->FieldByName("CODIGOFUNCCONTR").Valor().ComoInt64() == linha.contrato &&
          estagiadas->FieldByName(colunaData).Valor() == linha.data && MesmaAlteracao(*estagiadas, linha))
        return true;
    return false;
  };

  const TnClientDataSet& campos = nClientDataSet();
  const auto tipo = [&](const std::string& coluna) { return campos.FieldByName(coluna).DataType(); };
  TnAnteriorImportada anterior;
  std::set<std::string> vistas;
  EmTransacao(conexao, [&] {
    TBlockCommand bloco(conexao);
    for (selecionadas->First(); !selecionadas->Eof(); selecionadas->Next()) {
      std::optional<TnLinhaGravar> linha = LinhaGravar(conexao, empresa, *selecionadas);
      if (!linha || !vistas.insert(Conteudo(*linha)).second || jaEstagiada(*linha)) continue;
      const TnStatusGravarImpXML status = StatusDaLinha(*linha, anterior);
      auto sql = TnSQLGenerator::New(tabela, TnSQLGenerator::kInsert);
      if (Sequenciada()) sql->Campo("SEQ", TnValor(seq++), TnTipoCampo::Integer);
      sql->Campo("CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(empresa)), TnTipoCampo::SmallInt)
          .Campo("CODIGOFUNCCONTR", TnValor(linha->contrato), TnTipoCampo::Integer)
          .Campo("STATUS", TnValor(static_cast<std::int16_t>(status)), TnTipoCampo::SmallInt);
      for (const auto& [coluna, valor] : linha->colunas) sql->Campo(coluna, valor, tipo(coluna));
      if (status != TnStatusGravarImpXML::sgNaoRelacionado)
        for (const auto& [coluna, valor] : linha->seImportada) sql->Campo(coluna, valor, tipo(coluna));
      sql->AdicionarEm(bloco);
    }
    bloco.ExecutarTodos();
  });
  Refresh();
}

// Leaving the page: the company's rows not related or already imported go,
// at once.
void TnRuvDMImpXMLGravar::Hide() {
  ExecutarSQLDireto(Contexto().Conexao(),
                    "DELETE FROM " + TabelaPrincipal() + " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND STATUS IN (1, 4)",
                    ParametroEmpresa(PegarEmpresaAtiva()));
  Refresh();
}

}  // namespace corvane

namespace corvane {

std::string ContratosComAlteracaoPronta(const char* colunaStatus, const std::string& eventos) {
  return std::string(
             " FROM FUNCCONTRATO C"
             " JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA"
             " JOIN IMPXML I ON I.CODIGOEMPRESA = C.CODIGOEMPRESA AND I.DATAADM = C.DATAADM"
             " AND REPLACE(REPLACE(I.CPF, '.', ''), '-', '') = REPLACE(REPLACE(P.CPFFUNC, '.', ''), '-', '') ") +
         eventos + " WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND I." + colunaStatus + " = 3";
}

std::string MesmoTrabalhadorImpXML(const char* alias, bool mesmaMatricula) {
  const std::string a(alias);
  std::string condicao = a + ".CODIGOEMPRESA = C.CODIGOEMPRESA AND " + a +
                         ".CPFTRAB = REPLACE(REPLACE(I.CPF, '.', ''), '-', '')";
  if (mesmaMatricula) condicao += " AND " + a + ".MATRICULA = C.MATRICULAESOCIAL";
  return condicao;
}

}  // namespace corvane
