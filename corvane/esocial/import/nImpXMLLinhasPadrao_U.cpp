#include "nImpXMLLinhasPadrao_U.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nCodigoLivre_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nValorPequeno_U.h"

namespace corvane {

using namespace fw;

namespace {

using TnColunas = std::vector<std::pair<const char*, TnValor>>;

constexpr const char* kNomeImportacao = "IMPORTAÇÃO";

TnValor Zero() { return TnValor(TnDecimal::DeTexto("0")); }

bool Existe(TnDMConexao& conexao, const std::string& tabela, const TnColunas& chave) {
  std::string condicao;
  TnParametros p;
  for (const auto& [coluna, valor] : chave) {
    condicao += (condicao.empty() ? "" : " AND ") + std::string(coluna) + " = :" + coluna;
    p.Adicionar(coluna, valor);
  }
  return !conexao.Abrir("SELECT 1 FROM " + tabela + " WHERE " + condicao, p)->IsEmpty();
}

void Inserir(TnDMConexao& conexao, const std::string& tabela, const TnColunas& colunas) {
  std::string nomes, marcas;
  TnParametros p;
  for (const auto& [coluna, valor] : colunas) {
    nomes += (nomes.empty() ? "" : ", ") + std::string(coluna);
    marcas += (marcas.empty() ? ":" : ", :") + std::string(coluna);
    p.Adicionar(coluna, valor);
  }
  conexao.Executar("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + marcas + ")", p);
}

// Writes the row (key and the other columns) when its key is not there.
void InserirSeFaltar(TnDMConexao& conexao, TnDMConexao& gravacao, const std::string& tabela, const TnColunas& chave,
                     TnColunas outras) {
  if (Existe(conexao, tabela, chave)) return;
  TnColunas todas = chave;
  todas.insert(todas.end(), std::make_move_iterator(outras.begin()), std::make_move_iterator(outras.end()));
  Inserir(gravacao, tabela, todas);
}

void GarantirEstado(TnDMConexao& conexao, TnDMConexao& gravacao) {
  InserirSeFaltar(conexao, gravacao, "ESTADO", {{"SIGLAESTADO", kSiglaEstadoImportacao}},
                  {{"NOMEESTADO", kNomeImportacao},
                   {"ESTADOBRASIL", "1"},
                   {"ALIQICMSINTERNA", Zero()},
                   {"ALIQICMSEXTERNA", Zero()},
                   {"CODIGOSINIEF", Pequeno(0)},
                   {"REGIAOFISCAL", Pequeno(2)},
                   {"REGIAOGEOGR", Pequeno(1)},
                   {"MASCINSCRESTAD", "99.999.999/999-99"},
                   {"UTILIZAATIVEST", "0"},
                   {"SIMPLESFEDERAL", "0"}});
}

void GarantirMunicipio(TnDMConexao& conexao, TnDMConexao& gravacao) {
  InserirSeFaltar(conexao, gravacao, "MUNICIPIO",
                  {{"SIGLAESTADO", kSiglaEstadoImportacao}, {"CODIGOMUNIC", Pequeno(kCodigoMunicipioImportacao)}},
                  {{"NOMEMUNIC", kNomeImportacao},
                   {"CODIGOESTAD", TnValor(0)},
                   {"CODIGOFEDERAL", TnValor(0)},
                   {"CODIGORAIS", TnValor(0)},
                   {"CODIGOSECUND", TnValor(0)},
                   {"MASCINSCRMUNIC", "99999999"},
                   {"MASCATIVMUNIC", "99999999"},
                   {"CEPMUNIC", "00.000-000"},
                   {"SIMPLESFEDERAL", "0"},
                   {"VALORMINISSRETIDO", Zero()},
                   {"TAXARECISSQN", Zero()},
                   {"SISTEMAISS", Pequeno(0)},
                   {"CODIGOMUNICIPIO", TnValor(0)},
                   {"INTEGRARNFSEAPITERC", Pequeno(0)}});
}

void GarantirEscala(TnDMConexao& conexao, TnDMConexao& gravacao) {
  InserirSeFaltar(conexao, gravacao, "ESCALA", {{"CODIGOESCALA", Pequeno(kCodigoEscalaImportacao)}},
                  {{"DESCRESCALA", kNomeImportacao},
                   {"CARGAHORMENSAL", TnValor(static_cast<std::int64_t>(13200))},
                   {"CARGAHORSEMANAL", TnValor(static_cast<std::int64_t>(2640))},
                   {"TABELAFERIADO", Pequeno(2)},
                   {"HORARIOVARIAVEL", "0"},
                   {"TURNO", Pequeno(2)},
                   {"ORIGEMDADO", Pequeno(kOrigemAutomatico)},
                   {"CODIGOUSUARIO", Pequeno(PegarCodigoUsuario())},
                   {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
}

// The company's other company of type 17; a new one takes the company's next
// free code (the key is the company and the code, whatever the type).
std::int32_t GarantirOutraEmpresa(TnDMConexao& conexao, TnDMConexao& gravacao, int codigoEmpresa) {
  auto ds = conexao.Abrir(
      "SELECT MIN(CODIGOOUTEMP) AS CODIGO FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :E AND TIPOOUTEMP = :T",
      TnParametros{{"E", Pequeno(codigoEmpresa)}, {"T", Pequeno(kTipoOutraEmpresaImportacao)}});
  if (!ds->IsEmpty() && !ds->FieldByName("CODIGO").IsNull()) return ds->FieldByName("CODIGO").ComoInteger();
  const std::int32_t codigo = PegarProximoCodigoInt(conexao, "OUTRAEMPEMP", "CODIGOOUTEMP", "CODIGOEMPRESA = :E",
                                                    TnParametros{{"E", Pequeno(codigoEmpresa)}});
  Inserir(gravacao, "OUTRAEMPEMP",
          {{"CODIGOEMPRESA", Pequeno(codigoEmpresa)},
           {"CODIGOOUTEMP", TnValor(codigo)},
           {"DATAINICIAL", TnValor(*TnData::LerBR("01/01/1900"))},
           {"TIPOOUTEMP", Pequeno(kTipoOutraEmpresaImportacao)},
           {"POSSUIGPS", "0"},
           {"GPSRECEBIMENTOS", Pequeno(1)},
           {"INDMENAPRENDIZ", Pequeno(0)},
           {"MENORAPRENDIZENTID", "1"},
           {"TIPOALTERACAOESOCIAL", Pequeno(1)},
           {"RETINSSPGTOOUTEMP", Pequeno(0)},
           {"RETINSSNFEMITIDAOUTEMP", Pequeno(0)}});
  return codigo;
}

}  // namespace

std::int32_t GarantirLinhasPadraoImpXML(TnDMConexao& conexao, int codigoEmpresa) {
  std::unique_ptr<TnDMConexao> gravacao = conexao.NovaConexao();
  GarantirEstado(conexao, *gravacao);
  GarantirMunicipio(conexao, *gravacao);
  const std::int32_t outraEmpresa = GarantirOutraEmpresa(conexao, *gravacao, codigoEmpresa);
  GarantirEscala(conexao, *gravacao);
  return outraEmpresa;
}

}  // namespace corvane
